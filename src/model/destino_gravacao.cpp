#include "model/destino_gravacao.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

std::string minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string nome_do_arquivo(const std::string& caminho) {
  const std::size_t barra = caminho.find_last_of('/');
  return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

bool termina_com(const std::string& s, std::string_view fim) {
  return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

// The file name has an extension: a run of one to four letters and digits, one letter at least,
// after a last dot that does not begin the name.
bool tem_extensao(const std::string& nome) {
  const std::size_t ponto = nome.find_last_of('.');
  if (ponto == std::string::npos || ponto == 0) return false;
  const std::string_view ext = std::string_view(nome).substr(ponto + 1);
  if (ext.empty() || ext.size() > 4) return false;
  bool letra = false;
  for (char c : ext) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u) || u >= 0x80) return false;
    letra = letra || std::isalpha(u);
  }
  return letra;
}

bool existe(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// The path with its links resolved as far as they lead; the path itself when it cannot be.
fs::path resolvido(const fs::path& p) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(p, ec);
  if (ec) r = fs::absolute(p, ec).lexically_normal();
  return r;
}

// The same file: one file on disk under both names, or one name when either is not there.
bool mesmo_arquivo(const fs::path& a, const std::string& b) {
  if (b.empty()) return false;
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
  return resolvido(a) == resolvido(b);
}

// A database file: an ordinary file that begins with the engine's header. Only an ordinary file is
// read (a pipe would wait for ever).
bool e_banco_de_dados(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  static constexpr char kCabecalho[] = "SQLite format 3";  // with its final NUL: 16 bytes
  std::array<char, sizeof kCabecalho> lido{};
  std::ifstream f(p, std::ios::binary);
  if (!f.read(lido.data(), static_cast<std::streamsize>(lido.size()))) return false;
  return std::memcmp(lido.data(), kCabecalho, sizeof kCabecalho) == 0;
}

bool nome_de_projeto(const fs::path& p) { return termina_com(minusculas(p.filename().string()), ".tov"); }

bool e_projeto(const fs::path& p) { return nome_de_projeto(p) || e_banco_de_dados(p); }

// The project file whose engine side file `p` is, if it is one ("" otherwise).
std::string projeto_do_arquivo_lateral(const fs::path& p, const std::string& caminho_projeto) {
  const std::string s = p.string();
  for (std::string_view lado : {"-journal", "-wal", "-shm"}) {
    if (!termina_com(s, lado)) continue;
    const fs::path base = s.substr(0, s.size() - lado.size());
    if (mesmo_arquivo(base, caminho_projeto) || e_projeto(base)) return base.filename().string();
  }
  return {};
}

}  // namespace

std::string completa_nome_arquivo(const std::string& nome, const std::string& extensao) {
  const std::string arquivo = nome_do_arquivo(nome);
  if (extensao.empty() || arquivo.empty() || tem_extensao(arquivo) ||
      (termina_com(minusculas(arquivo), minusculas(extensao)) && arquivo.size() > extensao.size()))
    return nome;
  const std::string completo = nome + extensao;
  if (existe(completo)) return completo;
  // The extension in each other case: the first one there is the file meant.
  const std::size_t n = extensao.size();
  std::vector<std::size_t> letras;
  for (std::size_t i = 0; i < n; ++i)
    if (std::isalpha(static_cast<unsigned char>(extensao[i]))) letras.push_back(i);
  if (letras.size() > 8) return completo;
  for (unsigned mascara = 0; mascara < (1u << letras.size()); ++mascara) {
    std::string e = extensao;
    for (std::size_t b = 0; b < letras.size(); ++b) {
      const auto c = static_cast<unsigned char>(e[letras[b]]);
      e[letras[b]] = static_cast<char>((mascara >> b) & 1u ? std::toupper(c) : std::tolower(c));
    }
    if (e != extensao && existe(nome + e)) return nome + e;
  }
  return completo;
}

DestinoGravacao julga_destino_gravacao(const std::string& nome, const std::string& extensao,
                                       const std::string& caminho_projeto, EscritaDialogo escrita) {
  DestinoGravacao d;
  d.caminho = completa_nome_arquivo(nome, extensao);
  const fs::path alvo = d.caminho;
  const std::string mostrado = alvo.filename().string();
  std::error_code ec;
  auto recusa = [&](std::string texto) {
    d.acao = DestinoGravacao::Acao::Recusa;
    d.texto = std::move(texto);
    return d;
  };

  if (mostrado.empty() || fs::is_directory(alvo, ec))
    return recusa("\"" + (mostrado.empty() ? d.caminho : mostrado) + "\" é uma pasta: escolha um nome de arquivo.");
  if (const std::string base = projeto_do_arquivo_lateral(alvo, caminho_projeto); !base.empty())
    return recusa("\"" + mostrado + "\" é um arquivo do banco de dados do projeto \"" + base +
                  "\" e não pode ser substituído. Escolha outro nome.");
  if (escrita == EscritaDialogo::Documento) {
    // Judged by the file the name leads to: a link named as a document may point at a project.
    const fs::path real = resolvido(alvo);
    if (mesmo_arquivo(alvo, caminho_projeto))
      return recusa("\"" + mostrado + "\" é o arquivo do projeto aberto e não pode ser substituído. Escolha outro nome.");
    if (e_projeto(alvo) || e_projeto(real)) {
      if (existe(alvo))
        return recusa("\"" + mostrado + "\" é um arquivo de projeto e não pode ser substituído. Escolha outro nome.");
      return recusa("\"" + mostrado + "\" é um nome de arquivo de projeto (.tov). Escolha outro nome.");
    }
  }
  if (escrita == EscritaDialogo::ProjetoNovo && existe(alvo) && mesmo_arquivo(alvo, caminho_projeto)) {
    d.acao = DestinoGravacao::Acao::Pergunta;
    d.exclui = true;
    d.texto = "\"" + mostrado +
              "\" é o arquivo do projeto aberto. O projeto novo, vazio, tomará o seu lugar, e tudo o que o "
              "projeto aberto contém será apagado. Deseja substituí-lo?";
    return d;
  }
  if (existe(alvo)) {
    d.acao = DestinoGravacao::Acao::Pergunta;
    d.texto = mostrado + " já existe. Deseja substituí-la?";
    return d;
  }
  d.acao = DestinoGravacao::Acao::Grava;
  return d;
}

namespace {

// A file or folder name as a message shows it: between quotes, each name in it too long to read cut
// short.
std::string entre_aspas(const std::string& caminho) {
  constexpr std::size_t kMostrado = 60;
  std::string r;
  std::size_t inicio = 0;
  while (inicio <= caminho.size()) {
    std::size_t fim = caminho.find('/', inicio);
    if (fim == std::string::npos) fim = caminho.size();
    std::string nome = caminho.substr(inicio, fim - inicio);
    if (nome.size() > kMostrado) {
      std::size_t n = kMostrado;
      while (n > 0 && (static_cast<unsigned char>(nome[n]) & 0xC0) == 0x80) --n;  // a whole UTF-8 letter
      nome = nome.substr(0, n) + "…";
    }
    r += nome;
    if (fim == caminho.size()) break;
    r += '/';
    inicio = fim + 1;
  }
  return "\"" + r + "\"";
}

// The longest name the folder `pasta` takes, in bytes.
long nome_maximo(const fs::path& pasta) {
  long maximo = ::pathconf(pasta.empty() ? "." : pasta.c_str(), _PC_NAME_MAX);
  return maximo > 0 ? maximo : NAME_MAX;
}

// Why `alvo` could not be written, as a clause.
std::string causa_escrita(const fs::path& alvo, int erro) {
  std::error_code ec;
  const fs::path pasta = alvo.parent_path();
  const std::string nome_pasta = entre_aspas(pasta.string());
  switch (erro) {
    case ENOSPC:
    case EDQUOT:
      return "o disco está cheio";
    case EROFS:
      return "a pasta " + nome_pasta + " está num disco somente de leitura";
    case EACCES:
    case EPERM: {
      if (existe(alvo))
        return "o arquivo " + entre_aspas(alvo.filename().string()) +
               " ou a sua pasta não pode ser gravado (somente leitura ou sem permissão)";
      // A folder still to be made is refused by the nearest folder there is.
      fs::path p = pasta;
      while (!p.empty() && p != p.parent_path() && !fs::is_directory(p, ec)) p = p.parent_path();
      return "a pasta " + entre_aspas((p.empty() ? pasta : p).string()) +
             " não pode ser gravada (somente leitura ou sem permissão)";
    }
    case EISDIR:
      return entre_aspas(alvo.filename().string()) + " é uma pasta";
    case ENAMETOOLONG: {
      const long maximo = nome_maximo(fs::is_directory(pasta, ec) ? pasta : fs::path("/"));
      if (alvo.filename().string().size() > static_cast<std::size_t>(maximo))
        return "o nome do arquivo é longo demais: tem " + std::to_string(alvo.filename().string().size()) +
               " bytes, e a pasta aceita nomes de até " + std::to_string(maximo);
      return "o caminho da pasta " + nome_pasta + " é longo demais";
    }
    case ENOENT:
    case ENOTDIR:
      // A file where a folder of the path is expected is named as that.
      for (fs::path p = pasta; !p.empty() && p != p.parent_path(); p = p.parent_path())
        if (existe(p) && !fs::is_directory(p, ec))
          return entre_aspas(p.string()) + " é um arquivo, não uma pasta";
      return "a pasta " + nome_pasta + " não existe";
    default:
      return "o sistema recusou a gravação (mensagem do sistema: " + std::string(std::strerror(erro)) + ")";
  }
}

}  // namespace

std::string falha_escrita_documento(const std::string& destino, int erro) {
  std::error_code ec;
  fs::path alvo = fs::absolute(destino, ec);
  if (ec) alvo = destino;
  return "O arquivo " + entre_aspas(alvo.filename().string()) + " não pôde ser gravado: " +
         causa_escrita(alvo.lexically_normal(), erro) + ".";
}

std::string falha_copia_exemplos(const std::string& pasta, int erro) {
  std::error_code ec;
  fs::path alvo = fs::absolute(fs::path(pasta) / "exemplo.tov", ec);
  if (ec) alvo = fs::path(pasta) / "exemplo.tov";
  return "Os projetos de exemplo não puderam ser copiados para a pasta " + entre_aspas(alvo.parent_path().string()) +
         ": " + causa_escrita(alvo.lexically_normal(), erro) + ".";
}

std::string falha_pasta_programa(const std::string& pasta) {
  const int erro = platform::probe_folder_write(pasta);
  if (erro == 0) return {};
  std::error_code ec;
  fs::path alvo = fs::absolute(fs::path(pasta) / "TOV.ini", ec);
  if (ec) alvo = fs::path(pasta) / "TOV.ini";
  return "O programa não pode gravar na sua pasta de configurações " + entre_aspas(alvo.parent_path().string()) + ": " +
         causa_escrita(alvo.lexically_normal(), erro) +
         ". As preferências e o último projeto aberto não serão guardados, e os projetos de exemplo que faltam "
         "nela não podem ser copiados.";
}
