#include "model/arquivos_projeto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/abertura.h"
#include "model/atualiza_banco.h"
#include "model/banco_projeto.h"
#include "model/conversao.h"
#include "model/gravacao.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/database.h"

namespace fs = std::filesystem;

std::string nome_com_extensao(const std::string& caminho) {
  const std::size_t barra = caminho.find_last_of("/\\");
  const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
  if (nome.find('.') != std::string::npos) return caminho;
  return caminho + ".TOV";
}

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
  if (tabelavazia(db, "idpasse") == 1) {
    adiciona_idpasses(prj);
    grava_projeto(prj);
  }
  inicializa_projeto_aberto(prj, passos);
  if (prj.caminho_projeto.empty()) throw ErroProjeto("o projeto não pôde ser carregado");
  abertura.commit();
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
        return "o banco de dados recusou a gravação (mensagem do banco de dados: " + std::string(e.what()) + ")";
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
  if (d && d->kind() != platform::DbErrorKind::DiskFull && d->kind() != platform::DbErrorKind::ReadOnly)
    return "o projeto não pôde ser lido (mensagem do banco de dados: " + std::string(e.what()) + ")";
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

// A unique name beside `destino` for a file being made (`uso`: what for), not yet in use: the new
// file is written there whole before it takes its name.
std::string nome_temporario(const std::string& destino, const char* uso) {
  std::error_code ec;
  const fs::path alvo = fs::absolute(destino, ec);
  std::string modelo = (alvo.parent_path() / ("." + alvo.filename().string() + uso + "XXXXXX")).string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  const int fd = ::mkstemp(nome.data());
  if (fd < 0) {
    const int erro = errno;
    throw fs::filesystem_error("mkstemp", alvo, std::error_code(erro, std::generic_category()));
  }
  ::close(fd);
  return std::string(nome.data());
}

void remove_temporario(const std::string& temporario) {
  std::error_code ec;
  for (const char* sufixo : {"", "-journal", "-wal", "-shm"}) fs::remove(temporario + sufixo, ec);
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

void duplica_arquivo_projeto(const std::string& origem, const std::string& destino,
                             platform::DbConnection* aberta) {
  std::error_code ec;
  if (fs::exists(destino, ec) && fs::equivalent(origem, destino, ec)) return;
  // The open project's own file under the name it was moved to: the copy is not put over the file
  // the project is open on.
  if (aberta && aberta->is_open() && aberta->holds(destino))
    throw std::runtime_error("O arquivo \"" + fs::path(destino).filename().string() +
                             "\" é o do próprio projeto aberto, que foi movido ou renomeado depois de aberto: a cópia "
                             "não pode substituí-lo. Escolha outro nome para a cópia.");
  // A file another program has open is not replaced under it: asked first, and again, under the
  // program's lock, when the copy takes its name.
  const std::string recusa_tov = "O projeto \"" + fs::path(destino).filename().string() +
                                 "\" já está aberto em outro programa TOV.";
  const auto recusa_em_uso = [&](const std::exception& e) {
    const auto* d = dynamic_cast<const platform::DbError*>(&e);
    if (d && d->kind() == platform::DbErrorKind::InUse) return std::runtime_error(recusa_tov);
    return std::runtime_error(falha_ao_duplicar(destino, motivo_arquivo_em_uso(e)));
  };
  if (const platform::FileHolder h = platform::file_holder(destino); h != platform::FileHolder::None) {
    if (h == platform::FileHolder::SoleProgram) throw std::runtime_error(recusa_tov);
    throw recusa_em_uso(platform::DbError(
        h == platform::FileHolder::LogMode ? platform::DbErrorKind::HeldInLogMode : platform::DbErrorKind::Busy, destino));
  }

  std::string temporario;
  try {
    temporario = nome_temporario(destino, ".copia-");
  } catch (const std::exception& e) {
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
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
    const fs::file_status estado = fs::status(origem, ec);  // none when the file was deleted while open
    if (fs::exists(estado)) {
      fs::permissions(temporario, estado.permissions());
    } else {
      // What a new file gets: read and write as the process's file-creation mask allows.
      const mode_t mascara = ::umask(0);
      ::umask(mascara);
      fs::permissions(temporario, static_cast<fs::perms>(0666 & ~mascara));
    }
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_copia(destino, e)));
  }
  try {
    platform::replace_database_file(temporario, destino);
  } catch (const std::exception& e) {
    remove_temporario(temporario);
    if (!motivo_arquivo_em_uso(e).empty()) throw recusa_em_uso(e);
    throw std::runtime_error(falha_ao_duplicar(destino, motivo_falha_escrita_arquivo(destino, e)));
  }
}

void grava_projeto_na_copia(Projeto& prj, const std::string& copia) {
  auto conexao = std::make_unique<platform::DbConnection>();
  const bool falhou = prj.gravacao_falhou;
  try {
    conexao->open(copia, platform::DbOpenMode::Existing, platform::DbSharing::SoleProgram);
    std::swap(prj.conexao_projeto, conexao);
    try {
      // The whole copy in one transaction of its own: all of it or nothing.
      platform::DbTransaction t(*prj.conexao_projeto);
      grava_projeto(prj);
      t.commit();
    } catch (...) {
      std::swap(prj.conexao_projeto, conexao);
      throw;
    }
    std::swap(prj.conexao_projeto, conexao);
  } catch (const std::exception& e) {
    prj.gravacao_falhou = falhou;
    throw std::runtime_error("Não foi possível gravar o projeto na cópia " + nome_arquivo(copia) + ": " +
                             motivo_falha_escrita_arquivo(copia, e) + ".");
  }
  prj.gravacao_falhou = falhou;  // the project's own file still lacks it
}

namespace {

bool arquivo_de_projeto(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".tov" && p.filename().string().front() != '.';
}

// Copies `origem` to `alvo` when no file of that name exists: the copy is written beside it under a
// unique name and linked to its name, which fails rather than replace a file that appeared meanwhile.
bool copia_sem_substituir(const fs::path& origem, const fs::path& alvo) {
  std::string modelo = (alvo.parent_path() / ("." + alvo.filename().string() + ".copia-XXXXXX")).string();
  std::vector<char> nome(modelo.begin(), modelo.end());
  nome.push_back('\0');
  const int fd = ::mkstemp(nome.data());
  if (fd < 0) return false;
  ::close(fd);
  const fs::path temporario(nome.data());
  std::error_code ec;
  bool feito = fs::copy_file(origem, temporario, fs::copy_options::overwrite_existing, ec);
  if (feito) {
    fs::create_hard_link(temporario, alvo, ec);
    if (ec && ec != std::errc::file_exists && !fs::exists(fs::symlink_status(alvo))) {
      // A file system without hard links: the name is taken by a rename, checked just before.
      ec.clear();
      fs::rename(temporario, alvo, ec);
    }
    feito = !ec;
  }
  fs::remove(temporario, ec);
  return feito;
}

}  // namespace

std::vector<std::string> copia_exemplos(const std::string& origem, const std::string& destino) {
  std::vector<std::string> copiados;
  std::error_code ec;
  if (!fs::is_directory(origem, ec)) return copiados;
  std::vector<fs::path> arquivos;
  for (fs::directory_iterator it(origem, ec), fim; !ec && it != fim; it.increment(ec))
    if (it->is_regular_file(ec) && arquivo_de_projeto(it->path())) arquivos.push_back(it->path());
  if (arquivos.empty()) return copiados;
  fs::create_directories(destino, ec);
  if (!fs::is_directory(destino, ec)) return copiados;
  std::sort(arquivos.begin(), arquivos.end());
  for (const fs::path& a : arquivos) {
    const fs::path alvo = fs::path(destino) / a.filename();
    if (fs::exists(fs::symlink_status(alvo, ec))) continue;
    if (copia_sem_substituir(a, alvo)) copiados.push_back(a.filename().string());
  }
  return copiados;
}
