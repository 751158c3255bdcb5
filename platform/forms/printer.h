#pragma once
// The printer: the system's printers (CUPS, through Qt PrintSupport), the current one, and a
// document of lines put on its pages right to left, one under the other, a new page when one
// is full; lines of several cells stand in aligned columns. Lines are kept in a spool file as they
// are printed; the pages are drawn and the document handed over when it is ended (EndDoc). With no
// printer installed the pages go to a PDF file, whose path the caller gives and then tells the
// user.
#include <QFont>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/page_lines.h"

class QTemporaryFile;

namespace forms {

// A failure of printing: the spool or the PDF file cannot be written, or the printer refuses
// the document. Carries a message for the user.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PrinterEntry {
  std::string name;
  bool isDefault = false;  // the system's default printer
};

// Where an ended document went.
struct HandedOver {
  bool toFile = false;  // true: a PDF file, for want of a printer
  std::string where;    // the printer's name or the file's path
  long lines = 0;
};

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The system's printers, in the system's order.
  static std::vector<PrinterEntry> Printers();
  // Where Printers() takes its list: the system by default (an empty function); tests give
  // a list of their own so that they do not depend on the machine's printers.
  static void SetPrinterList(std::function<std::vector<PrinterEntry>()> list);

  // The printer the next document goes to: the system's default printer at first (or the
  // first printer when none is the default); empty when no printer is installed.
  const std::string& Current() const { return current_; }
  void SetCurrent(const std::string& name) { current_ = name; }

  // Where the pages go when no printer is installed (a new file of that path is made when
  // the document starts; an existing file is never overwritten).
  void SetPdfFile(const std::string& path) { pdfFile_ = path; }
  void SetFont(const QFont& font) { font_ = font; }

  // Prints one line under the last (starting a document when none is open).
  void Print(const std::string& line);
  // Prints a line of cells, from the right edge of the page to the left: the cells of
  // consecutive lines of as many cells stand in aligned columns (page_lines.h).
  void PrintCells(const std::vector<std::string>& cells);
  bool DocumentOpen() const { return spool_ != nullptr; }
  long LinesPrinted() const { return lines_; }

  // A place in the printing: the open document (if any) and its lines so far.
  struct Mark {
    long document = 0;  // 0: no document was open
    long long bytes = 0;
    long lines = 0;
  };
  Mark Here() const;
  // Drops every line printed since the mark, so that a print that failed half-way is never
  // handed over as if it were whole: the lines of the document before the mark stay; a
  // document begun after the mark is dropped whole (its PDF file removed). A spool that
  // cannot be cut back drops the whole document. Never raises.
  void DiscardSince(const Mark& mark);

  // Ends the document: draws its pages and hands them to the printer, or writes the PDF
  // file. Nothing when no document is open. Raises PrintError; the document is over
  // either way. `progress`, when given, is told how far the drawing has come.
  std::optional<HandedOver> EndDoc(const ProgressSink& progress = {});
  // Drops an open document unprinted.
  void KillDoc();

 private:
  void StartDoc();

  std::string current_;
  std::string pdfFile_;
  QFont font_;
  std::unique_ptr<QTemporaryFile> spool_;
  std::string block_;   // lines not yet written to the spool
  std::string target_;  // where the open document goes
  bool toFile_ = false;
  long lines_ = 0;
  long document_ = 0;         // the open document's number, counted from 1
  long long spoolBytes_ = 0;  // bytes of the open document already in the spool file
};

// A path that names no file yet: the path itself, or the path with " (2)", " (3)", ...
// before its extension.
std::string UnusedFileName(const std::string& path);

}  // namespace forms
