// The save that raises, private to the model: the load's save of what it read, and the reporting
// save of gravacao.h, run it. Every other writer goes through gravacao.h, which says a failed write
// (RelatoGravacao). Tests use it to write their fixture files.
#pragma once

struct Projeto;

// Deletes every row of the twelve project tables and writes them again from memory, in one
// transaction; empty groove cells become "0" in memory. An empty path does nothing. A failure
// raises and leaves the file as it was.
// Sets gravacao_falhou when it fails, clears it when it succeeds.
void grava_projeto(Projeto& prj);
