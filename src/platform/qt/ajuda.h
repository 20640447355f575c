// The program's help: HTML pages of its own in the "help" folder beside the executable, where the
// build puts them (as it puts the example projects), opened in the desktop's browser. Every help
// command goes through here, so that each finds its page by one rule.
#pragma once

#include <QString>

#include <functional>

class InteracaoUsuario;
class QObject;

// The pages the help commands open.
namespace pagina_ajuda {
inline constexpr char inicio[] = "nav.html";   // F1 and the welcome window: how to begin, and the index
inline constexpr char acos[] = "acos.html";    // the steel window
inline constexpr char dados[] = "dados.html";  // the project data editor
}  // namespace pagina_ajuda

// The folder of the help pages: "help" beside the executable.
QString pasta_ajuda();
QString caminho_pagina_ajuda(const QString& pagina);

// Opens a help page in the browser. Where the page is missing, or no browser takes it, `diz` says
// so, naming the file to open by hand; nothing is said once `dono` is gone.
void abre_pagina_ajuda(InteracaoUsuario& interacao, const QString& pagina, QObject* dono,
                       std::function<void(const QString&)> diz);
