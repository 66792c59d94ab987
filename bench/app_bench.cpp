// The main window: start-up to a shown window, and each of its commands on a 10,000-word text,
// the rich-text round trip through the Qt text area included. Runs on the off-screen platform.
#include "app/board/board_window.h"
#include "app/main_window/control_ids.h"
#include "app/main_window/main_form.h"
#include "app/shell/main_window.h"
#include "app/tracks/track_window.h"
#include "support/fake_dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fstream>

namespace zv {
namespace {

// A prose-like text of `count` words, a line feed after every 97th.
QString wordsOfProse(int count) {
    static const char* const words[] = {"the",    "cut-up", "writer",     "shuffles",
                                        "words,", "and",    "sentences.", "Why",
                                        "not?",   "A",      "snip",       "here!"};
    QString text;
    for (int i = 0; i < count; ++i) {
        text += words[(i * 7) % 12];
        text += i % 97 == 96 ? "\n" : " ";
    }
    return text;
}

struct Window {
    Window() {
        qputenv("ZIVUREDUV_HOME", home.path().toUtf8());
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        frame = std::make_unique<MainWindow>(generator, std::move(fake));
        frame->show();
        QApplication::processEvents();
    }
    QtTextArea& area() { return frame->form().textArea(); }
    // The area may lay out a long new text a piece at a time while the program waits for
    // input; a timed step includes laying out all of it.
    void finishLayout() { area().document()->documentLayout()->documentSize(); }

    QTemporaryDir home;
    RandomGenerator generator;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<MainWindow> frame;
};

void BM_StartUpToShownWindow(benchmark::State& state) {
    QTemporaryDir home;
    qputenv("ZIVUREDUV_HOME", home.path().toUtf8());
    for (auto _ : state) {
        RandomGenerator generator;
        MainWindow frame(generator, std::make_unique<FakeDialogs>());
        frame.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(frame.isVisible());
    }
}
BENCHMARK(BM_StartUpToShownWindow)->Unit(benchmark::kMillisecond);

// Argument: the words of the text.
void BM_RichTextRoundTrip(benchmark::State& state) {
    Window window;
    window.area().setPlainText(wordsOfProse(int(state.range(0))));
    for (auto _ : state) {
        window.area().setRtf(window.area().rtf());
        window.finishLayout();
    }
}
BENCHMARK(BM_RichTextRoundTrip)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole shuffle on a long text: its round trip through the text area is most of its time.
void BM_ShuffleOfHundredThousandWords(benchmark::State& state) {
    Window window;
    const QString text = wordsOfProse(100000);
    for (auto _ : state) {
        state.PauseTiming();
        window.area().setPlainText(text);
        window.area().selectAll();
        state.ResumeTiming();
        window.frame->form().runCommand(ids::SHUFFLE);
        window.finishLayout();
    }
}
BENCHMARK(BM_ShuffleOfHundredThousandWords)->Iterations(5)->Unit(benchmark::kMillisecond);

// One command on a fresh, wholly selected 10,000-word text each time; preparing the text is
// not timed.
void runCommandOnTenThousandWords(benchmark::State& state, int id,
                                  const std::function<void(Window&)>& prepare) {
    Window window;
    const QString text = wordsOfProse(10000);
    prepare(window);
    for (auto _ : state) {
        state.PauseTiming();
        window.area().setPlainText(text);
        window.area().undoCopy() = window.area().rtf();
        window.area().setFocus();
        window.area().selectAll();
        state.ResumeTiming();
        window.frame->form().runCommand(id);
        window.finishLayout();
    }
}

// Arguments: the command id, and for the save command whether it writes rich text.
void BM_Command(benchmark::State& state) {
    const int id = int(state.range(0));
    const bool richText = state.range(1) != 0;
    runCommandOnTenThousandWords(state, id, [&](Window& window) {
        const QString folder = window.home.path();
        std::ofstream(folder.toStdString() + "/open.txt") << wordsOfProse(10000).toStdString();
        window.dialogs->openPath = folder + "/open.txt";
        window.dialogs->fileType = richText ? FileType::RichText : FileType::PlainText;
        window.dialogs->savePath = folder + "/saved";
        window.dialogs->font = QFont("Times New Roman", 14);
        window.dialogs->printerOutput = folder + "/printed.pdf";
        // New asks before the unsaved words go; the answer lets them go.
        window.dialogs->discardChoice = DiscardChoice::Discard;
        QApplication::clipboard()->setText(wordsOfProse(10000));
        // The mix reads a switched-on track of the same length.
        window.frame->form().runCommand(ids::SHOW_TRACKS[0]);
        window.frame->form().trackWindow(0)->textArea().setPlainText(wordsOfProse(10000));
    });
}
BENCHMARK(BM_Command)
    ->ArgNames({"id", "rich"})
    ->Args({ids::SHUFFLE, 0})
    ->Args({ids::STATS, 0})
    ->Args({ids::MIX, 0})
    ->Args({ids::FONT, 0})
    ->Args({ids::PRINT, 0})
    ->Args({ids::OPEN, 0})
    ->Args({ids::SAVE, 0})
    ->Args({ids::SAVE, 1})
    ->Args({ids::CUT, 0})
    ->Args({ids::COPY, 0})
    ->Args({ids::PASTE, 0})
    ->Args({ids::FILE_NEW, 0})
    ->Args({ids::UNDO, 0})
    // Each run re-fills the area untimed; a fixed count keeps fast commands from running long.
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// From the click on "jumble" until the board window has loaded its page. The first run of the
// program loads the web engine; later ones find it loaded.
void BM_CutUpBoard(benchmark::State& state) {
    Window window;
    const QDir shipped(QStringLiteral(ZV_DATA_DIR "/jumble"));
    QDir(window.home.path()).mkpath("jumble");
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), window.home.path() + "/jumble/" + name);
    window.area().setPlainText(wordsOfProse(10000));
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = 0;
        QTimer::singleShot(0, [&] {
            auto* board = qobject_cast<BoardWindow*>(QApplication::activeModalWidget());
            QObject::connect(board, &BoardWindow::pageLoaded, board, [&, board] {
                seconds = clock.nsecsElapsed() / 1e9;
                board->reject();
            });
        });
        clock.start();
        window.frame->form().runCommand(ids::JUMBLE);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_CutUpBoard)
    ->Name("BM_CutUpBoard/first")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutUpBoard)
    ->Name("BM_CutUpBoard/again")
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zv

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
