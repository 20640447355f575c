// The two configured texts of the installation: the user's company and its site, shown in the
// About window and printed on the reports and drawings.
#pragma once

#include <string>

struct Cliente {
  std::string empresa;
  std::string local;
};
