#include "model/arquivos_projeto.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "model/abertura.h"
#include "model/atualiza_banco.h"
#include "model/banco_projeto.h"
#include "model/chaves_passe.h"
#include "model/configuracao.h"
#include "model/conversao.h"
#include "model/gravacao.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

void prepara_abertura(Projeto& prj, const std::string& caminho) {
  prj.caminho_projeto = caminho;
  prj.dados_gerais[1].clear();
  prj.dados_gerais[32].clear();
  prj.erro_abertura_projeto = false;
  prj.projeto_sem_dados = false;
  prj.motivo_recusa.clear();
}

// The open of a file on the project's connection, once that is open: upgrade, load, keys, calculation.
Abertura completa_abertura(Projeto& prj, const EtapasAbrir& etapas) {
  Abertura a;
  // The upgrade of an older file and every load and save of the open are one transaction, committed
  // once the project has been loaded, keyed and calculated: a file the loader refuses, or any other
  // failure on the way, leaves the file exactly as it was. The schema queries open connections of
  // their own and are asked before this one writes.
  const TabelasEmFalta faltam = tabelas_em_falta(prj);
  platform::DbConnection& db = *prj.conexao_projeto;
  platform::DbTransaction abertura(db);
  cria_tabelas_em_falta(prj, faltam);
  a.esquema_lido = faltam.esquema_lido;
  if (prj.projeto_sem_dados) {
    abertura.commit();
    a.resultado = ResultadoAbertura::SemDados;
    return a;
  }
  atualiza_campos_projeto(prj);

  EtapasAbertura passos;
  passos.largura_tela_pixels = etapas.largura_tela_pixels;
  passos.altura_tela_pixels = etapas.altura_tela_pixels;
  passos.mostra_janela_principal = etapas.mostra_janela_principal;
  if (etapas.calcula_laminador) passos.calcula_laminador = [&] { etapas.calcula_laminador(prj); };

  inicializa_projeto_aberto(prj, passos);
  if (prj.caminho_projeto.empty()) throw ErroProjeto("o projeto não pôde ser carregado");
  // No pass holds a key the save would write (table idpasse empty, or none of its keys fits a pass
  // loaded): the passes get keys, and are saved.
  if (linhas_idpasse(prj).empty()) {
    adiciona_idpasses(prj);
    grava_projeto(prj);
    inicializa_projeto_aberto(prj, passos);
    if (prj.caminho_projeto.empty()) throw ErroProjeto("o projeto não pôde ser carregado");
  }
  abertura.commit();
  // The screen shows what the file reads back after the first save: a load, its save and a load
  // again are tried on the file and undone, so that the open itself writes nothing; the calculation
  // follows the last load, as it follows every load.
  db.try_and_roll_back([&] {
    carrega_projeto(prj, GravacaoDaCarga::SoEmMemoria);
    grava_projeto(prj);
    carrega_projeto(prj, GravacaoDaCarga::SoEmMemoria);
  });
  if (prj.caminho_projeto.empty()) throw ErroProjeto("o projeto não pôde ser carregado");
  if (passos.calcula_laminador) passos.calcula_laminador();
  a.resultado = ResultadoAbertura::Aberto;
  return a;
}

}  // namespace

Abertura abre_arquivo_projeto(Projeto& prj, const std::string& caminho, const EtapasAbrir& etapas,
                              const platform::DbConnection* na_tela) {
  prepara_abertura(prj, caminho);
  Abertura a;
  try {
    if (const std::optional<RecusaAbertura> recusa = abre_banco_projeto(prj, na_tela)) {
      a.recusa = *recusa;
      return a;
    }
    return completa_abertura(prj, etapas);
  } catch (const std::exception& e) {
    // Refused on the way, the open's transaction rolled back: the file is as it was, and the new
    // project lets it go (the project on screen keeps it).
    if (prj.conexao_projeto && prj.conexao_projeto->is_open()) {
      try {
        prj.conexao_projeto->close();
      } catch (...) {
      }
    }
    prj.erro_abertura_projeto = true;
    a.resultado = ResultadoAbertura::Recusado;
    a.recusa = recusa_abertura(caminho, e, prj.deslocamento_idioma);
    prj.motivo_recusa = a.recusa.texto();
    return a;
  }
}

namespace {

std::string nome_arquivo(const std::string& caminho) {
  return "\"" + fs::path(caminho).filename().string() + "\"";
}

// Why writing into `destino` failed, for a system error number, as a clause.
std::string motivo_erro_sistema(const std::string& destino, int erro, const std::string& texto) {
  const fs::path pasta = fs::absolute(destino).parent_path();
  const std::string nome_pasta = "\"" + pasta.string() + "\"";
  switch (erro) {
    case ENOSPC:
    case EDQUOT:
      return "o disco está cheio";
    case EACCES:
    case EPERM:
    case EROFS:
      return "a pasta " + nome_pasta + " não pode ser gravada (somente leitura ou sem permissão)";
    case ENOENT:
    case ENOTDIR:
      return "a pasta " + nome_pasta + " não existe";
    default:
      return "o sistema recusou a gravação (mensagem do sistema: " + texto + ")";
  }
}

// Why writing the project into `destino` (a new file, a copy) failed, for the failure `e`, as a
// clause in Portuguese; the engine's or the system's own text follows only where nothing else says it.
std::string motivo_falha_escrita_arquivo(const std::string& destino, const std::exception& e) {
  if (const auto* f = dynamic_cast<const fs::filesystem_error*>(&e))
    return motivo_erro_sistema(destino, f->code().value(), f->code().message());
  if (const auto* d = dynamic_cast<const platform::DbError*>(&e)) {
    if (d->fault().what == platform::DbFault::SideFile) {
      std::string m = motivo_falha_gravacao(destino, e);
      if (!m.empty() && m.back() == '.') m.pop_back();
      return m;
    }
    switch (d->kind()) {
      case platform::DbErrorKind::DiskFull:
        return motivo_erro_sistema(destino, ENOSPC, e.what());
      case platform::DbErrorKind::ReadOnly:
      case platform::DbErrorKind::CannotOpen: {
        std::error_code ec;
        const bool pasta = fs::is_directory(fs::absolute(destino).parent_path(), ec);
        return motivo_erro_sistema(destino, pasta ? EACCES : ENOENT, e.what());
      }
      case platform::DbErrorKind::Other:
        return "o banco de dados recusou a gravação" + texto_do_banco(e);
      default: {
        std::string m = motivo_falha_gravacao(destino, e);
        if (!m.empty() && m.back() == '.') m.pop_back();
        return m;
      }
    }
  }
  return "o sistema recusou a gravação (mensagem do sistema: " + std::string(e.what()) + ")";
}

// Why a copy into `destino` failed, for the failure `e`, as a clause: the write's reasons, or the
// project that could not be read.
std::string motivo_falha_copia(const std::string& destino, const std::exception& e) {
  const auto* d = dynamic_cast<const platform::DbError*>(&e);
  if (d && d->kind() != platform::DbErrorKind::DiskFull && d->kind() != platform::DbErrorKind::ReadOnly &&
      d->kind() != platform::DbErrorKind::IoError)
    return "o projeto não pôde ser lido" + texto_do_banco(e);
  if (!d && !dynamic_cast<const fs::filesystem_error*>(&e)) return e.what();
  return motivo_falha_escrita_arquivo(destino, e);
}

}  // namespace

namespace {

// Why a file cannot be replaced because another program has it open, as a clause; empty for any
// other failure.
std::string motivo_arquivo_em_uso(const std::exception& e) {
  const auto* d = dynamic_cast<const platform::DbError*>(&e);
  switch (d ? d->kind() : platform::DbErrorKind::Other) {
    case platform::DbErrorKind::InUse:
      return "o arquivo está aberto em outro programa TOV";
    case platform::DbErrorKind::Busy:
      return "o arquivo está aberto em outro programa, que o lê ou grava agora; feche esse programa e tente de novo";
    case platform::DbErrorKind::HeldInLogMode:
      return "o arquivo está aberto em outro programa, no modo WAL do SQLite; feche esse programa e tente de novo";
    default:
      return {};
  }
}

// The start of the names of the files made beside `alvo` (`uso`: what for) before they take its
// name: ".NAME.uso", or, for a name too long to take it and the engine's side files, ".HASH.uso",
// HASH standing for the name.
std::string prefixo_temporario(const std::string& nome, const char* uso, bool curto) {
  if (!curto) return "." + nome + uso;
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : nome) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return "." + std::string(hex) + uso;
}

constexpr std::size_t kNomeMaximo = 255;       // bytes of a file name
constexpr std::size_t kSufixoMaisLongo = 14;   // "XXXXXX" and "-journal"

std::string prefixo_que_cabe(const std::string& nome, const char* uso) {
  std::string p = prefixo_temporario(nome, uso, false);
  if (p.size() + kSufixoMaisLongo > kNomeMaximo) p = prefixo_temporario(nome, uso, true);
  return p;
}

// The program's own files made beside the user's (a Duplicar's copy or a Novo's file being written,
// an example being copied) are each noted in the program folder while they exist, the note locked by
// the process that made the file, so that one a program left (killed, crashed, a power cut) is found
// and removed at the next start (remove_temporarios_deixados). A note that cannot be made makes no
// file fail.
struct Nota {
  int fd = -1;
  std::string arquivo;  // the note's own file
};
std::mutex& mutex_notas() {
  static std::mutex m;
  return m;
}
std::map<std::string, Nota>& notas() {
  static std::map<std::string, Nota> n;
  return n;
}

std::string pasta_das_notas() { return arquivo_da_pasta_programa(".temporarios"); }

void anota_temporario(const std::string& temporario) {
  try {
    const std::string pasta = pasta_das_notas();
    std::error_code ec;
    fs::create_directories(pasta, ec);
    std::string modelo = pasta + "/XXXXXX";
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0) return;
    const std::string linha = temporario + "\n";
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::write(fd, linha.data(), linha.size()) != static_cast<ssize_t>(linha.size()) || ::fsync(fd) != 0) {
      ::unlink(modelo.c_str());
      ::close(fd);
      return;
    }
    std::lock_guard<std::mutex> lock(mutex_notas());
    notas()[temporario] = Nota{fd, modelo};
  } catch (const std::exception&) {
  }
}

// The file is gone (removed, or put in its place under the user's name): its note goes too.
void esquece_temporario(const std::string& temporario) {
  std::lock_guard<std::mutex> lock(mutex_notas());
  const auto it = notas().find(temporario);
  if (it == notas().end()) return;
  ::unlink(it->second.arquivo.c_str());
  ::close(it->second.fd);
  notas().erase(it);
}

// Whether `nome` is named as one of the program's own files made beside a user's file ("." NAME or
// HASH, ".copia-" or ".novo-", six letters or digits).
bool nome_de_temporario(const std::string& nome) {
  if (nome.size() < 8 || nome[0] != '.') return false;
  for (const char* uso : {".copia-", ".novo-"}) {
    const std::size_t at = nome.rfind(uso);
    if (at == std::string::npos || at == 0 || nome.size() != at + std::strlen(uso) + 6) continue;
    const std::string marca = nome.substr(at + std::strlen(uso));
    if (std::all_of(marca.begin(), marca.end(), [](unsigned char c) { return std::isalnum(c); })) return true;
  }
  return false;
}

// A unique name beside `destino` for a file being made (`uso`: what for), not yet in use: the new
// file is written there whole before it takes its name.
std::string nome_temporario(const std::string& destino, const char* uso) {
  std::error_code ec;
  const fs::path alvo = fs::absolute(destino, ec);
  std::string modelo = (alvo.parent_path() / (prefixo_que_cabe(alvo.filename().string(), uso) + "XXXXXX")).string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  const int fd = ::mkstemp(nome.data());
  if (fd < 0) {
    const int erro = errno;
    throw fs::filesystem_error("mkstemp", alvo, std::error_code(erro, std::generic_category()));
  }
  ::close(fd);
  anota_temporario(nome.data());
  return std::string(nome.data());
}

// Removes the files this program left beside `destino` while making a file for it (a Duplicar or a
// Novo cut short): only plain files named as its own temporary files for that name are ("." NAME
// or HASH, ".copia-" or ".novo-", six characters, perhaps an engine side file's suffix), and none
// that a program holds open now.
void remove_temporarios_antigos(const std::string& destino) {
  std::error_code ec;
  const fs::path alvo = fs::absolute(destino, ec);
  const std::string nome = alvo.filename().string();
  std::vector<std::string> prefixos;
  for (const char* uso : {".copia-", ".novo-"})
    for (bool curto : {false, true}) prefixos.push_back(prefixo_temporario(nome, uso, curto));
  const auto nosso = [&](const std::string& arquivo) {
    for (const std::string& p : prefixos) {
      if (arquivo.size() < p.size() + 6 || arquivo.compare(0, p.size(), p) != 0) continue;
      const std::string marca = arquivo.substr(p.size(), 6);
      if (!std::all_of(marca.begin(), marca.end(), [](unsigned char c) { return std::isalnum(c); })) continue;
      const std::string resto = arquivo.substr(p.size() + 6);
      if (resto.empty()) return true;
      for (const char* lado : platform::kSideFileSuffixes)
        if (resto == lado) return true;
    }
    return false;
  };
  std::vector<fs::path> velhos;
  for (fs::directory_iterator it(alvo.parent_path(), ec), fim; !ec && it != fim; it.increment(ec)) {
    const std::string arquivo = it->path().filename().string();
    if (arquivo.empty() || arquivo[0] != '.' || !nosso(arquivo)) continue;
    std::error_code e2;
    if (!fs::is_regular_file(fs::symlink_status(it->path(), e2))) continue;
    velhos.push_back(it->path());
  }
  for (const fs::path& v : velhos) {
    // A file being made now by another TOV is held by it.
    std::string principal = v.string();
    for (const char* lado : platform::kSideFileSuffixes) {
      const std::string l = lado;
      if (principal.size() > l.size() && principal.compare(principal.size() - l.size(), l.size(), l) == 0) {
        principal.resize(principal.size() - l.size());
        break;
      }
    }
    if (platform::file_holder(principal) != platform::FileHolder::None) continue;
    std::error_code e3;
    fs::remove(v, e3);
  }
}

void remove_temporario(const std::string& temporario) {
  std::error_code ec;
  for (const char* sufixo : {"", "-journal", "-wal", "-shm"}) fs::remove(temporario + sufixo, ec);
  esquece_temporario(temporario);
}

}  // namespace

void cria_arquivo_projeto_novo(Projeto& prj, const std::string& caminho, const platform::DbConnection* na_tela) {
  std::error_code ec;
  if (fs::is_directory(caminho, ec)) throw std::runtime_error(caminho + " é uma pasta");
  const auto falha = [&](const std::string& motivo) {
    return std::runtime_error("Não foi possível criar o projeto " + nome_arquivo(caminho) + ": " + motivo + ".");
  };
  // A file another program has open is not replaced from under it; asked first, and again, under
  // the program's lock, when the new file takes its name.
  if (const platform::FileHolder h = platform::file_holder(caminho, na_tela); h != platform::FileHolder::None) {
    if (h == platform::FileHolder::SoleProgram)
      throw std::runtime_error("O projeto " + nome_arquivo(caminho) + " já está aberto em outro programa TOV.");
    throw falha(motivo_arquivo_em_uso(platform::DbError(
        h == platform::FileHolder::LogMode ? platform::DbErrorKind::HeldInLogMode : platform::DbErrorKind::Busy, caminho)));
  }

  // The new file is made whole under a name of its own beside the chosen one, then put in place of
  // the file there: a failure on the way leaves that file (perhaps the project on screen) as it was.
  std::string temporario;
  try {
    remove_temporarios_antigos(caminho);
    temporario = nome_temporario(caminho, ".novo-");
    fs::remove(temporario);
    {
      platform::DbConnection nova;
      nova.open(temporario, platform::DbOpenMode::CreateNew, platform::DbSharing::SoleProgram);
      platform::DbTransaction t(nova);
      cria_tabelas_projeto(nova);
      t.commit();
    }
    platform::replace_database_file(temporario, caminho, na_tela);
    esquece_temporario(temporario);
  } catch (const std::exception& e) {
    if (!temporario.empty()) remove_temporario(temporario);
    const std::string em_uso = motivo_arquivo_em_uso(e);
    const auto* d = dynamic_cast<const platform::DbError*>(&e);
    if (d && d->kind() == platform::DbErrorKind::InUse)
      throw std::runtime_error("O projeto " + nome_arquivo(caminho) + " já está aberto em outro programa TOV.");
    throw falha(em_uso.empty() ? motivo_falha_escrita_arquivo(caminho, e) : em_uso);
  }

  limpa_projeto(prj);
  prj.caminho_projeto = caminho;
  if (!prj.conexao_projeto) prj.conexao_projeto = std::make_unique<platform::DbConnection>();
  if (prj.conexao_projeto->is_open()) prj.conexao_projeto->close();
  try {
    prj.conexao_projeto->open(caminho, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  } catch (const std::exception& e) {
    if (prj.conexao_projeto->is_open()) prj.conexao_projeto->close();
    prj.caminho_projeto.clear();
    const std::string em_uso = motivo_arquivo_em_uso(e);
    throw falha(em_uso.empty() ? motivo_falha_escrita_arquivo(caminho, e) : em_uso);
  }
  inicializa_tabelas_constantes(prj.constantes);
  prj.dados_gerais[1] = texto_numero(0.5, prj.deslocamento_idioma);
  prj.dados_gerais[32] = texto_numero(0.5, prj.deslocamento_idioma);
}

namespace {

std::string falha_ao_duplicar(const std::string& destino, const std::string& motivo) {
  return "Não foi possível duplicar o projeto em \"" + fs::path(destino).filename().string() + "\": " + motivo + ".";
}

}  // namespace

namespace {

// The project's own file could not be read for the copy: the copy is made from memory instead.
struct FalhaLeitura : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string recusa_tov(const std::string& destino) {
  return "O projeto \"" + fs::path(destino).filename().string() + "\" já está aberto em outro programa TOV.";
}

std::runtime_error recusa_em_uso(const std::string& destino, const std::exception& e) {
  const auto* d = dynamic_cast<const platform::DbError*>(&e);
  if (d && d->kind() == platform::DbErrorKind::InUse) return std::runtime_error(recusa_tov(destino));
  return std::runtime_error(falha_ao_duplicar(destino, motivo_arquivo_em_uso(e)));
}

// A file another program has open is not replaced under it: asked first, and again, under the
// program's lock, when the copy takes its name. `own`: the project's connection, whose own lock on
// the target does not count.
void confere_destino_livre(const std::string& destino, const platform::DbConnection* own = nullptr) {
  if (const platform::FileHolder h = platform::file_holder(destino, own); h != platform::FileHolder::None) {
    if (h == platform::FileHolder::SoleProgram) throw std::runtime_error(recusa_tov(destino));
    throw recusa_em_uso(destino, platform::DbError(h == platform::FileHolder::LogMode ? platform::DbErrorKind::HeldInLogMode
                                                                                      : platform::DbErrorKind::Busy,
                                                   destino));
  }
}

// The name of the copy beside `destino` while it is written, after the program's own stale
// copies beside it are removed.
std::string temporario_da_copia(const std::string& destino) {
  try {
    remove_temporarios_antigos(destino);
    return nome_temporario(destino, ".copia-");
  } catch (const std::exception& e) {
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
}

// The copy through the engine. Raises FalhaLeitura when the project's file cannot be read or the
// copy is not a sound project file, any other std::runtime_error for the target.
void duplica_pelo_banco(const std::string& origem, const std::string& destino, platform::DbConnection* aberta) {
  std::error_code ec;
  // Onto itself nothing is copied; but a name whose file is no longer the one read (moved, replaced
  // or deleted while open) takes the copy.
  const bool lido_de_outro = aberta && aberta->is_open() && aberta->path() == origem && !aberta->holds(origem);
  if (fs::exists(destino, ec) && fs::equivalent(origem, destino, ec) && !lido_de_outro) return;
  // The open project's own file under the name it was moved to: the copy is not put over the file
  // the project is open on.
  if (aberta && aberta->is_open() && aberta->holds(destino))
    throw std::runtime_error("O arquivo \"" + fs::path(destino).filename().string() +
                             "\" é o do próprio projeto aberto, que foi movido ou renomeado depois de aberto: a cópia "
                             "não pode substituí-lo. Escolha outro nome para a cópia.");
  confere_destino_livre(destino);

  const std::string temporario = temporario_da_copia(destino);
  try {
    // The file is read through a connection, never beside one: the open project's connection when
    // it holds `origem`, else one of the copy's own.
    platform::DbConnection propria;
    platform::DbConnection* fonte = aberta;
    // (The open connection is taken by its path too: a file moved or deleted while open is still
    // read through it.)
    if (!fonte || !fonte->is_open() || (fonte->path() != origem && !fs::equivalent(fonte->path(), origem, ec))) {
      propria.open(origem);
      fonte = &propria;
    }
    fonte->copy_to(temporario);
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    const std::string texto = falha_ao_duplicar(destino, motivo_falha_copia(destino, e));
    const auto* d = dynamic_cast<const platform::DbError*>(&e);
    if (d && d->kind() != platform::DbErrorKind::DiskFull && d->kind() != platform::DbErrorKind::ReadOnly)
      throw FalhaLeitura(texto);
    throw std::runtime_error(texto);
  }
  // The copy is opened as any project file is, checked page by page, before it takes the name.
  try {
    platform::DbConnection verificada;
    verificada.open(temporario);
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    throw FalhaLeitura(falha_ao_duplicar(destino, motivo_falha_copia(destino, e)));
  }
  try {
    platform::replace_database_file(temporario, destino);
    esquece_temporario(temporario);
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    if (!motivo_arquivo_em_uso(e).empty()) throw recusa_em_uso(destino, e);
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
}

// The project in memory saved on `db` (a new file's connection, inside its transaction), through
// the program's own saver; the project's connection and its mark stay as they were.
void grava_na_conexao(Projeto& prj, std::unique_ptr<platform::DbConnection>& db) {
  const bool falhou = prj.gravacao_falhou;
  std::swap(prj.conexao_projeto, db);
  try {
    grava_projeto(prj);
  } catch (...) {
    std::swap(prj.conexao_projeto, db);
    prj.gravacao_falhou = falhou;
    throw;
  }
  std::swap(prj.conexao_projeto, db);
  prj.gravacao_falhou = falhou;
}

// The tables the saver does not write (steels, notes, title blocks), copied from `de`; a table that
// cannot be read keeps what a new file holds.
void copia_tabelas_proprias(platform::DbConnection& de, platform::DbConnection& para) {
  for (const char* tabela : {"acolaminados", "notas", "dados_impressao"}) {
    try {
      platform::DbRowSet rs = de.open_rowset(tabela);
      std::vector<platform::DbRow> linhas;
      for (rs.move_first(); !rs.eof(); rs.move_next()) {
        platform::DbRow linha;
        for (std::size_t c = 0; c < rs.columns().size(); ++c)
          linha.emplace_back(rs.columns()[c], rs.field_at(static_cast<int>(c)));
        linhas.push_back(std::move(linha));
      }
      para.replace_rows(tabela, linhas);
    } catch (const std::exception&) {
    }
  }
}

// The same path, as written or after the links of its folders are resolved.
bool mesmo_caminho(const std::string& a, const std::string& b) {
  std::error_code ec;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return !a.empty() && (a == b || (!ec && pa == pb));
}

// The project's own name now holds what is on screen: the project goes on with that file.
void continua_no_arquivo(Projeto& prj, const std::string& destino) {
  try {
    prj.conexao_projeto->open(destino, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram);
  } catch (const std::exception& e) {
    throw std::runtime_error("O projeto foi gravado em \"" + fs::path(destino).filename().string() +
                             "\", mas não pôde ser aberto de novo nesse arquivo: " +
                             motivo_falha_escrita_arquivo(destino, e) + ".");
  }
  prj.gravacao_falhou = false;
}

// The copy from memory: a new file made beside `destino` with every table, the project saved into
// it, then put in its place. `proprio`: `destino` is the project's own file, which the copy
// replaces; the project's connection is then opened on it.
void duplica_da_memoria(Projeto& prj, const std::string& destino, bool proprio) {
  platform::DbConnection* aberta =
      prj.conexao_projeto && prj.conexao_projeto->is_open() ? prj.conexao_projeto.get() : nullptr;
  confere_destino_livre(destino, proprio ? aberta : nullptr);
  const std::string temporario = temporario_da_copia(destino);
  try {
    fs::remove(temporario);
    auto nova = std::make_unique<platform::DbConnection>();
    nova->open(temporario, platform::DbOpenMode::CreateNew, platform::DbSharing::SoleProgram);
    {
      platform::DbTransaction t(*nova);
      cria_tabelas_projeto(*nova);
      // Those tables as the program last read or wrote them, whatever another program did to the file since.
      if (aberta) {
        platform::DbConnection vista;
        aberta->open_last_seen(vista);
        copia_tabelas_proprias(vista, *nova);
      }
      grava_na_conexao(prj, nova);
      t.commit();
    }
    nova->close();
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
  try {
    platform::replace_database_file(temporario, destino, proprio ? aberta : nullptr);
    esquece_temporario(temporario);
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    if (!motivo_arquivo_em_uso(e).empty()) throw recusa_em_uso(destino, e);
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
  if (proprio) continua_no_arquivo(prj, destino);
}

}  // namespace

void duplica_arquivo_projeto(const std::string& origem, const std::string& destino,
                             platform::DbConnection* aberta) {
  duplica_pelo_banco(origem, destino, aberta);
}

DepoisDeDuplicar duplica_arquivo_projeto(Projeto& prj, const std::string& destino) {
  platform::DbConnection* aberta =
      prj.conexao_projeto && prj.conexao_projeto->is_open() ? prj.conexao_projeto.get() : nullptr;
  std::error_code ec;
  const bool existe = fs::exists(destino, ec);
  const bool proprio = existe && (aberta ? aberta->holds(destino) && aberta->holds(prj.caminho_projeto)
                                         : fs::equivalent(prj.caminho_projeto, destino, ec));
  // The project's own name, whose file was moved, replaced or deleted since it was opened: the copy
  // takes the name, and the project goes on with the file there.
  const bool nome_proprio = aberta && !proprio && mesmo_caminho(prj.caminho_projeto, destino);
  if (!prj.gravacao_falhou) {
    try {
      duplica_pelo_banco(prj.caminho_projeto, destino, aberta);
      if (nome_proprio) {
        continua_no_arquivo(prj, destino);
        return DepoisDeDuplicar::FicaNoProjeto;
      }
      // Onto its own file the copy is the file itself, when the engine can read it as a project.
      if (!proprio || !aberta) return DepoisDeDuplicar::FicaNoProjeto;
      aberta->check_in_place();
      aberta->check_unchanged();
      aberta->open_rowset("select count(*) from geral");
      return DepoisDeDuplicar::FicaNoProjeto;
    } catch (const FalhaLeitura&) {
    } catch (const platform::DbError&) {
    }
  }
  // The rescue of a failed save holds what the file lacks: the work goes on in the copy.
  const bool resgate = prj.gravacao_falhou;
  duplica_da_memoria(prj, destino, proprio || nome_proprio);
  return resgate && !proprio && !nome_proprio ? DepoisDeDuplicar::AbreACopia : DepoisDeDuplicar::FicaNoProjeto;
}

namespace {

bool arquivo_de_projeto(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".tov" && p.filename().string().front() != '.';
}

// Copies `origem` to `alvo` when no file of that name exists: the copy is written beside it under a
// unique name and linked to its name, which fails rather than replace a file that appeared meanwhile.
// 0 when copied, -1 when a file appeared at that name meanwhile, else the system's error.
int copia_sem_substituir(const fs::path& origem, const fs::path& alvo) {
  fs::path temporario;
  try {
    temporario = nome_temporario(alvo.string(), ".copia-");
  } catch (const fs::filesystem_error& e) {
    return e.code().value() ? e.code().value() : EIO;
  } catch (const std::exception&) {
    return EIO;
  }
  std::error_code ec;
  int erro = 0;
  if (!fs::copy_file(origem, temporario, fs::copy_options::overwrite_existing, ec)) erro = ec ? ec.value() : EIO;
  // The data are on disk before the copy gets its name: a power cut never leaves a named example
  // without them.
  if (!erro) erro = platform::sync_file(temporario.string());
  if (!erro) {
    fs::create_hard_link(temporario, alvo, ec);
    if (ec && ec != std::errc::file_exists && !fs::exists(fs::symlink_status(alvo))) {
      // A file system without hard links: the name is taken by a rename, checked just before.
      ec.clear();
      fs::rename(temporario, alvo, ec);
    }
    if (ec) erro = ec == std::errc::file_exists ? -1 : ec.value();
  }
  fs::remove(temporario, ec);
  esquece_temporario(temporario.string());
  // The new name survives a power cut once the command returns.
  if (!erro) {
    try {
      platform::sync_folder_of(alvo.string());
    } catch (const std::exception&) {
    }
  }
  return erro;
}

}  // namespace

std::vector<std::string> copia_exemplos(const std::string& origem, const std::string& destino, int* erro) {
  std::vector<std::string> copiados;
  if (erro) *erro = 0;
  std::error_code ec;
  if (!fs::is_directory(origem, ec)) return copiados;
  std::vector<fs::path> arquivos;
  for (fs::directory_iterator it(origem, ec), fim; !ec && it != fim; it.increment(ec))
    if (it->is_regular_file(ec) && arquivo_de_projeto(it->path())) arquivos.push_back(it->path());
  if (arquivos.empty()) return copiados;
  fs::create_directories(destino, ec);
  if (!fs::is_directory(destino, ec)) {
    if (erro) *erro = ec ? ec.value() : ENOTDIR;
    return copiados;
  }
  std::sort(arquivos.begin(), arquivos.end());
  for (const fs::path& a : arquivos) {
    const fs::path alvo = fs::path(destino) / a.filename();
    if (fs::exists(fs::symlink_status(alvo, ec))) continue;
    const int falha = copia_sem_substituir(a, alvo);
    if (falha == 0) copiados.push_back(a.filename().string());
    else if (falha > 0 && erro && *erro == 0) *erro = falha;
  }
  return copiados;
}

void remove_temporarios_deixados() {
  std::string pasta;
  try {
    pasta = pasta_das_notas();
  } catch (const std::exception&) {
    return;
  }
  std::error_code ec;
  std::vector<fs::path> lidas;
  for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) lidas.push_back(it->path());
  for (const fs::path& nota : lidas) {
    std::error_code e2;
    if (!fs::is_regular_file(fs::symlink_status(nota, e2))) continue;
    const int fd = ::open(nota.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    // A note still locked is of a program at work now.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      continue;
    }
    char texto[4097];
    const ssize_t n = ::read(fd, texto, sizeof texto - 1);
    std::string caminho(texto, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (!caminho.empty() && caminho.back() == '\n') caminho.pop_back();
    const fs::path arquivo(caminho);
    // Only a file named as the program's own, and none a program holds open now.
    if (arquivo.is_absolute() && nome_de_temporario(arquivo.filename().string()) &&
        platform::file_holder(caminho) == platform::FileHolder::None) {
      for (const char* sufixo : {"", "-journal", "-wal", "-shm"}) {
        const fs::path f = caminho + sufixo;
        if (fs::is_regular_file(fs::symlink_status(f, e2))) fs::remove(f, e2);
      }
    }
    ::unlink(nota.c_str());
    ::close(fd);
  }
}
