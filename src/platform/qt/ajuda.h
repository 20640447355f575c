// The program's help: HTML pages of its own in the "help" folder beside the executable, where the
// build puts them (as it puts the example projects), opened in the desktop's browser. Every help
// command goes through here, so that each finds its page by one rule.
#pragma once

#include <QString>

#include <functional>

class InteracaoUsuario;
class QObject;
class QWidget;

// The pages the help commands open.
namespace pagina_ajuda {
inline constexpr char inicio[] = "nav.html";   // F1 and the welcome window: how to begin, and the index
inline constexpr char acos[] = "acos.html";    // the steel window
inline constexpr char dados[] = "dados.html";  // the project data editor and the revision notes
inline constexpr char modos[] = "modos.html";  // the tool windows of the modes, Preferências, Propriedades
inline constexpr char impressos[] = "impressos.html";  // the groove drawing, its title block and the printouts
}  // namespace pagina_ajuda

// The folder of the help pages: "help" beside the executable.
QString pasta_ajuda();
QString caminho_pagina_ajuda(const QString& pagina);

// Opens a help page in the browser. Where the page is missing, or no browser takes it, `diz` says
// so, naming the file to open by hand; nothing is said once `dono` is gone.
void abre_pagina_ajuda(InteracaoUsuario& interacao, const QString& pagina, QObject* dono,
                       std::function<void(const QString&)> diz);

// The help page of a window: F1 anywhere in it, and its help buttons, open that page; `diz` says
// where the window says things why it could not be opened (none: a message box). A window without
// a page of its own takes that of the window it was opened from, and the first page at the end.
void define_pagina_ajuda(QWidget* janela, const char* pagina, std::function<void(const QString&)> diz = {});

// The page of the window of `w` by that rule.
QString pagina_ajuda_da_janela(const QWidget* w);

// F1 in every window of the program: one handler for the whole application, which opens the page
// of the window that has the focus through `interacao`. It lives as long as `dono` (the main
// window); Ctrl+F1 and the other combinations are left to the windows.
void instala_tecla_ajuda(QObject* dono, InteracaoUsuario& interacao);

// Opens the page of the window of `w` (as F1 there does). False where no handler is installed.
bool abre_ajuda_da_janela(QWidget* w);
