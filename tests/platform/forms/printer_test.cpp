// The printer with no printer installed: pages to a PDF file that is never written over, and
// failures told before any line is lost.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/forms/printer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_db.h"

namespace {

QByteArray ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Pages(const QByteArray& pdf) {
  return static_cast<int>(
      QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(PrinterTest, WithoutAPrinterThePagesGoToTheFileWhenTheDocumentEnds) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  EXPECT_FALSE(printer.EndDoc().has_value());  // nothing printed, nothing handed over

  for (int i = 0; i < 200; ++i) printer.Print("سطر رقم " + std::to_string(i) + "    ");
  EXPECT_TRUE(printer.DocumentOpen());
  EXPECT_EQ(printer.LinesPrinted(), 200);
  const auto handed = printer.EndDoc();
  ASSERT_TRUE(handed.has_value());
  EXPECT_TRUE(handed->toFile);
  EXPECT_EQ(handed->where, dir.File("report.pdf"));
  EXPECT_EQ(handed->lines, 200);
  EXPECT_FALSE(printer.DocumentOpen());
  const QByteArray pdf = ReadAll(dir.File("report.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_GT(Pages(pdf), 1) << "200 lines fill more than one page";
}

TEST(PrinterTest, ALineWiderThanThePageGoesOnBelowInsteadOfOffThePaper) {
  if (!PdfTextAvailable()) GTEST_SKIP() << "pdftotext is missing";
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("wide.pdf"));
  std::string wide;
  for (int i = 1; i <= 60; ++i) wide += "W" + std::to_string(1000 + i) + "    ";
  printer.Print(wide);
  printer.Print("2024");
  ASSERT_TRUE(printer.EndDoc().has_value());
  const std::string text = PdfText(dir.File("wide.pdf"));
  for (int i = 1; i <= 60; ++i) {
    EXPECT_NE(text.find("W" + std::to_string(1000 + i)), std::string::npos) << i;
  }
}

TEST(PrinterTest, AnExistingFileIsNeverWrittenOver) {
  TempDir dir;
  {
    QFile old(QString::fromStdString(dir.File("report.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep");
  }
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  printer.Print("x");
  const auto handed = printer.EndDoc();
  ASSERT_TRUE(handed.has_value());
  EXPECT_EQ(handed->where, dir.File("report (2).pdf"));
  EXPECT_EQ(ReadAll(dir.File("report.pdf")), "keep");
  EXPECT_TRUE(ReadAll(dir.File("report (2).pdf")).startsWith("%PDF-"));
}

TEST(PrinterTest, AFileThatCannotBeMadeIsToldAtTheFirstLine) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("no such folder/report.pdf"));
  EXPECT_THROW(printer.Print("x"), forms::PrintError);
  EXPECT_FALSE(printer.DocumentOpen());
}

TEST(PrinterTest, AKilledDocumentLeavesNoFile) {
  TempDir dir;
  forms::Printer printer;
  printer.SetCurrent("");
  printer.SetPdfFile(dir.File("report.pdf"));
  printer.Print("x");
  printer.KillDoc();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.File("report.pdf"))));
  EXPECT_FALSE(printer.EndDoc().has_value());
}

TEST(PrinterTest, UnusedFileNameCountsPastTakenNames) {
  TempDir dir;
  EXPECT_EQ(forms::UnusedFileName(dir.File("a.pdf")), dir.File("a.pdf"));
  for (const char* name : {"a.pdf", "a (2).pdf"}) {
    QFile f(QString::fromStdString(dir.File(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_EQ(forms::UnusedFileName(dir.File("a.pdf")), dir.File("a (3).pdf"));
}

}  // namespace
