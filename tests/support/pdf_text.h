#pragma once
// Reading back what a PDF file says, through poppler's pdftotext (scripts/setup installs it).
#include <string>

// Whether pdftotext can be run here.
bool PdfTextAvailable();

// The text of the PDF file as pdftotext reads it; empty when the tool is missing or fails.
std::string PdfText(const std::string& path);
