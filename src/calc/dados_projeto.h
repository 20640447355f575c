// What the project data editor's OK and Cancel do to the project: save, load and calculate it, or
// load it back from its file.
#pragma once

struct Projeto;

// OK's work on the project: renumbers the stands' first passes, gives every pass without a key one,
// saves the project (one transaction, table idpasse included), loads it again and calculates it.
// A failing save or load raises (the file is then as it was before the save).
void confirma_dados_projeto(Projeto& prj);
// Cancel's work: while a project view is shown, loads the project again from its file and
// calculates it; otherwise closes the project's connection. The file is not written by the editor.
void cancela_dados_projeto(Projeto& prj, bool vista_projeto_visivel);
