/*
 * Runs Ghostscript and the PDF tools in the caller's sandbox and turns their exit status and
 * output into a Status, a page count or a share of dark pixels. PostScriptToPdf writes a file that
 * the other two functions can read, and InkShare measures the image that pdftoppm writes to its
 * standard output.
 */
#include "tests/cups/pdf_pages.h"

#include <sstream>

#include "tests/cups/installed_programs.h"

namespace torv::testing {
namespace {

// The dark share of a binary PGM ("P5", width, height, largest value, one blank, the pixels).
double DarkShareOfPgm(const std::string& pgm) {
  std::istringstream header(pgm);
  std::string magic;
  long width = 0, height = 0, largest = 0;
  header >> magic >> width >> height >> largest;
  // Above 255 a PGM holds two bytes per pixel, which the count below does not handle.
  if (magic != "P5" || width <= 0 || height <= 0 || largest <= 0 || largest > 255) return -1;
  // Exactly one blank is passed, because the first pixels may themselves have the value of a
  // blank.
  size_t first = static_cast<size_t>(header.tellg()) + 1;
  size_t count = static_cast<size_t>(width * height);
  if (pgm.size() < first + count) return -1;
  size_t dark = 0;
  for (size_t i = first; i < first + count; ++i) {
    // With 255 as the largest value, 0 to 126 count as dark.
    if (static_cast<unsigned char>(pgm[i]) < largest / 2) ++dark;
  }
  return static_cast<double>(dark) / static_cast<double>(count);
}

}  // namespace

Status PostScriptToPdf(Sandbox& box, const std::string& postscript, const std::string& pdf) {
  RunResult run = box.RunProgram(FindInstalledProgram("gs"),
                                 {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                                  "-sOutputFile=" + pdf, postscript});
  if (run.exit_status != 0) return Status::IoError("gs: " + run.out + run.err);
  return Status::Ok();
}

int PdfPageCount(Sandbox& box, const std::string& pdf) {
  RunResult run = box.RunProgram(FindInstalledProgram("pdfinfo"), {pdf});
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // stoi skips the blanks that pad the number.
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  }
  ADD_FAILURE() << "pdfinfo " << pdf << ": " << run.err;
  return -1;
}

double InkShare(Sandbox& box, const std::string& pdf, int page) {
  std::string number = std::to_string(page);
  // Without an output name pdftoppm writes the image to standard output. At 36 dpi a pixel covers
  // two points, which keeps the image small.
  RunResult run = box.RunProgram(FindInstalledProgram("pdftoppm"),
                                 {"-gray", "-r", "36", "-f", number, "-l", number, pdf});
  double share = run.exit_status == 0 ? DarkShareOfPgm(run.out) : -1;
  if (share < 0) ADD_FAILURE() << "pdftoppm cannot render page " << page << " of " << pdf;
  return share;
}

}  // namespace torv::testing
