// The groove of a pass without results: its geometry from the pass's own values.
//
// A groove is the pass's own data: its outline and its dimension lines are drawn whatever the bar
// does. A calculated pass stores its groove's geometry with its results; for a pass the last
// calculation did not calculate, the filling of its groove type lays the groove out from the
// pass's columns with no bar entering (it stops where it would meet the bar), and every value of
// the bar is left 0.
#pragma once

#include "model/projeto.h"

// The result row the drawing of pass row p reads: the row of a calculated pass (or of a row that
// is no rolled pass) as it is; for a rolled pass without results, the groove's geometry laid out
// from its own values (and its roll diameter), every other slot 0. The filling runs on a project
// of its own: `prj` is only read.
ResultadoPasse linha_do_canal(const Projeto& prj, int p);

// Puts linha_do_canal(prj, p) into the result row of pass p while it lives, and the row back
// when it ends, so that a groove drawing of a pass without results reads its groove. Does
// nothing for a calculated pass.
class CanalSemBarra {
 public:
  CanalSemBarra(Projeto& prj, int p);
  ~CanalSemBarra();
  CanalSemBarra(const CanalSemBarra&) = delete;
  CanalSemBarra& operator=(const CanalSemBarra&) = delete;

 private:
  Projeto& prj_;
  int passe_ = 0;  // 0: nothing put in
  ResultadoPasse linha_{};
};
