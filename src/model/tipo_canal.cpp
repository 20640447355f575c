#include "model/tipo_canal.h"

#include "platform/strings.h"

const char* codigo_tipo_canal(TipoCanal t) {
  switch (t) {
    case TipoCanal::Oval: return "OVAL";
    case TipoCanal::OvalSueco: return "SUEC";
    case TipoCanal::OvalCaixaHV: return "OVCA";
    case TipoCanal::OvalRaioDuplo: return "OVRD";
    case TipoCanal::DiamanteTorce: return "DIAM";
    case TipoCanal::DiamanteHorizontal: return "DIAH";
    case TipoCanal::CaixaHV: return "CAIX";
    case TipoCanal::CaixaH: return "CAIH";
    case TipoCanal::MesaLisaHV: return "LISO";
    case TipoCanal::MesaLisaH: return "LISH";
    case TipoCanal::Redondo: return "REDO";
    case TipoCanal::QuadradoAutoCentrante: return "QUAC";
    case TipoCanal::PasseCanteador: return "CAPE";
    case TipoCanal::Dogbone: return "DOGB";
    case TipoCanal::Slit: return "SLIT";
    case TipoCanal::Quadrado: return "QUAD";
    default: return "";
  }
}

const std::string& nome_tipo_canal(TipoCanal t, int deslocamento_idioma) {
  return texto(texto_tipo_canal(t), deslocamento_idioma);
}

bool e_tipo_canal(const std::string& tipo, TipoCanal t, int deslocamento_idioma) {
  if (tipo.empty()) return false;
  const char* codigo = codigo_tipo_canal(t);
  if (*codigo != '\0' && tipo == codigo) return true;
  return tipo == nome_tipo_canal(t, deslocamento_idioma);
}

std::optional<TipoCanal> identifica_tipo_canal(const std::string& tipo, int deslocamento_idioma) {
  if (tipo.empty()) return std::nullopt;
  for (int n = 353; n <= 372; ++n) {
    auto t = static_cast<TipoCanal>(n);
    if (e_tipo_canal(tipo, t, deslocamento_idioma)) return t;
  }
  return std::nullopt;
}
