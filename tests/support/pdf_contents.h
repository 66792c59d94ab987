#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

// What a PDF file holds, as poppler's tools read it: the checks that a printed or saved PDF
// shows what the program put in it.
namespace zv::test {

// The standard output of the tool run on the file, or an empty text when it fails.
inline QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page, as `pdftotext` extracts it; empty for no PDF.
inline QString pdfText(const QString& pdf) {
    return popplerOutput("pdftotext", {pdf, "-"});
}

// The number of pages `pdfinfo` reports; 0 for no PDF.
inline int pdfPageCount(const QString& pdf) {
    for (const QString& line : popplerOutput("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The number of pictures drawn on the pages, as `pdfimages -list` lists them; 0 for no PDF.
inline int pdfPictureCount(const QString& pdf) {
    // Two heading lines, then one line per picture drawn.
    const QStringList lines =
        popplerOutput("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    return std::max(0, int(lines.size()) - 2);
}

} // namespace zv::test
