// What became of a print: the pages went out (to the printer, or whole into their PDF file), or why
// not. Every print and PDF write of the program ends in one, which its caller must look at and,
// on failure, say to the user.
#pragma once

#include <stdexcept>
#include <string>

class QByteArray;
class QPrinter;

namespace platform {

class [[nodiscard]] PrintResult {
 public:
  PrintResult() = default;  // done
  static PrintResult failed(std::string why) {
    PrintResult r;
    r.failure_ = why.empty() ? std::string("A impressão falhou.") : std::move(why);
    return r;
  }
  bool ok() const { return failure_.empty(); }
  explicit operator bool() const { return ok(); }
  // Why it failed, in Portuguese, as a sentence to be said as it is ("" when done).
  const std::string& failure() const { return failure_; }

 private:
  std::string failure_;
};

// A print that failed, raised by the print commands that return the outcome of the page itself
// (the groove sheet, the motor page): what() is the failure to be said.
class PrintFailed : public std::runtime_error {
 public:
  explicit PrintFailed(const std::string& why) : std::runtime_error(why) {}
};

// Writes a finished PDF document as the file `path` (whole or not at all: a failed write leaves the
// file there as it was): done, or why the file could not be written (folder, name, disk).
PrintResult write_pdf_file(const std::string& path, const QByteArray& pdf);

// A printer that would not take the pages.
PrintResult printer_refused(const QPrinter& printer);

}  // namespace platform
