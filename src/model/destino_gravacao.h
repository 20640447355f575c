// The target of a save dialog, judged before anything is written: the name the user typed is first
// completed with the dialog's extension, and the file that will really be written is then refused
// (a project file this write would destroy), asked about (an existing file) or written.
#pragma once

#include <string>

// What a save dialog writes: a document (the PDF of a print or an export), which never takes the
// place of a project file; or a project file (Novo, Duplicar), which replaces an existing file only
// when the user says so.
// A new, empty project (Novo) is a project file that, put over the open project's own file, takes
// the open project's place: that question says so, and its Yes deletes.
enum class EscritaDialogo { Documento, Projeto, ProjetoNovo };

struct DestinoGravacao {
  enum class Acao {
    Grava,     // nothing is there: write
    Pergunta,  // a file is there: `texto` asks whether to replace it
    Recusa,    // never written: `texto` says why
  };
  Acao acao = Acao::Grava;
  std::string caminho;  // the completed name: the file that will be written
  std::string texto;    // the question or the reason, in Portuguese
  bool exclui = false;  // a question whose Yes deletes the open project (No is its default)
};

// The name `nome` completed with `extensao` (".pdf", ".TOV"; "" adds nothing) when its file name has
// no extension of its own: a short run of letters and digits with at least one letter after the last
// dot ("projeto v1.2" has none). When a file of the completed name exists with the extension in
// another case ("Y" beside "Y.tov"), that file is the completed name.
std::string completa_nome_arquivo(const std::string& nome, const std::string& extensao);

// Completes `nome` and judges the file it names against the open project's file `caminho_projeto`
// ("" when none is open), compared after links are resolved and as the file system sees the name
// (so "Y.TOV" is "Y.tov" where case does not count). Refused, for every dialog: a folder, and the
// engine's side files of a project file (log, journal, log index). Refused for a document: the open
// project's file, any file named as a project file (".tov" in any case) and any database file.
// Asked about: any other existing file (for Novo and Duplicar a project file too, the open project's
// own file included; for Novo that question says it is the open project, which the new one replaces).
DestinoGravacao julga_destino_gravacao(const std::string& nome, const std::string& extensao,
                                       const std::string& caminho_projeto, EscritaDialogo escrita);

// Why a document (a PDF, a printout into a file) could not be written as `destino`, for the system's
// error number `erro` of the write, in Portuguese as a save says it: "O arquivo "x.pdf" não pôde ser
// gravado: " and the cause the program finds (the disk full, a folder that is missing, a file where
// a folder is expected, a folder or file that cannot be written, a name too long for its folder),
// the system's own text only where none of these is the cause.
std::string falha_escrita_documento(const std::string& destino, int erro);

// Why the program's settings folder `pasta` (TOV.ini, the examples) cannot be written, in Portuguese,
// ready to be said at start; "" when files can be made in it.
std::string falha_pasta_programa(const std::string& pasta);
// Why the example projects could not be copied into `pasta` (the system's error `erro`), as the
// sentence said at start.
std::string falha_copia_exemplos(const std::string& pasta, int erro);
