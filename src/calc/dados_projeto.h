// What the project data editor's OK and Cancel do to the project: save, load and calculate it, or
// load it back from its file.
#pragma once

class RelatoGravacao;
class RetratoProjeto;
struct Projeto;

// OK's work on the project: renumbers the stands' first passes, gives every pass without a key one,
// saves the project (one transaction, table idpasse included), loads it again and calculates it.
// A failed save is said to `relato` (the main window): the project is then not loaded again from
// the file that lacks the edit, and is calculated as it stands. A failing load raises.
void confirma_dados_projeto(Projeto& prj, RelatoGravacao& relato);
// Cancel's work: while a project view is shown, the project goes back to what it was when the editor
// opened (`aberto`) and is calculated: loaded again from its file while the file holds what the
// screen shows; after a failed save (gravacao_falhou) `aberto` is put back, so that edits the file
// lacks are not lost, and the project stays marked. Otherwise closes the project's connection. The
// file is not written by the editor.
void cancela_dados_projeto(Projeto& prj, bool vista_projeto_visivel, const RetratoProjeto& aberto);
