// The board browser library: Qt WebEngine showing one of the program's pages, its script's
// prompt and alert handed to the program, and the page printed or written as a PDF.
#include "app/board/board_browser/board_browser_entry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>

namespace {

// Adds the style sheet, given as a script's text literal, to the page once its document is
// there.
const QString ADD_STYLE = QStringLiteral(R"(
var style = document.createElement('style');
style.textContent = %1;
(document.head || document.documentElement).appendChild(style);
)");

// The page's width and the room the browser has for it, in the page's pixels. The program's
// pages have no document type, so the body scrolls (quirks mode), not the document element.
const QString PAGE_WIDTHS = QStringLiteral(
    "[document.scrollingElement.scrollWidth, document.scrollingElement.clientWidth]");

class BoardPage : public QWebEnginePage {
  public:
    BoardPage(zv::BoardBrowserHooks hooks, QObject* parent)
        : QWebEnginePage(parent), hooks_(std::move(hooks)) {}

  protected:
    void javaScriptAlert(const QUrl&, const QString& text) override {
        if (hooks_.alert)
            hooks_.alert(text);
    }
    bool javaScriptPrompt(const QUrl&, const QString& question, const QString& proposed,
                          QString* answer) override {
        const std::optional<QString> given =
            hooks_.prompt ? hooks_.prompt(question, proposed) : std::nullopt;
        if (given)
            *answer = *given;
        return given.has_value();
    }

  private:
    zv::BoardBrowserHooks hooks_;
};

void addStyle(QWebEnginePage& page, const QString& styleSheet) {
    // A JSON text is a script's text literal.
    const QByteArray literal = QJsonDocument(QJsonArray{styleSheet}).toJson(QJsonDocument::Compact);
    QWebEngineScript script;
    script.setName("page-style");
    script.setSourceCode(ADD_STYLE.arg(QString::fromUtf8(literal) + "[0]"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    page.scripts().insert(script);
}

// Zooms out until the page's whole width shows; a page that fits stays at its size.
void fitWidth(QWebEngineView& view, const std::function<void()>& fitted) {
    view.page()->runJavaScript(PAGE_WIDTHS, [&view, fitted](const QVariant& value) {
        const QVariantList widths = value.toList();
        if (widths.size() == 2 && widths[0].toDouble() > widths[1].toDouble())
            view.setZoomFactor(view.zoomFactor() * widths[1].toDouble() / widths[0].toDouble());
        fitted();
    });
}

// Calls `done` once with the outcome the signal brings, then lets go of the signal.
template <class Signal, class Outcome>
void onceFinished(QWebEngineView* view, Signal signal, zv::BrowserJobDone done, Outcome outcome) {
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(view, signal, view, [connection, done, outcome](auto... args) {
        QObject::disconnect(*connection);
        done(outcome(args...));
    });
}

} // namespace

extern "C" Q_DECL_EXPORT void zvCreateBoardBrowser(QWidget* parent, const QUrl& page,
                                                   zv::BoardBrowserHooks hooks,
                                                   zv::BoardBrowser& browser) {
    auto* view = new QWebEngineView(parent);
    const auto pageLoaded = hooks.pageLoaded;
    const bool fit = hooks.fitWidth;
    const QString style = hooks.pageStyle;
    view->setPage(new BoardPage(std::move(hooks), view));
    if (!style.isEmpty())
        addStyle(*view->page(), style);
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view, pageLoaded, fit](bool ok) {
        const auto tell = [pageLoaded, ok] {
            if (pageLoaded)
                pageLoaded(ok);
        };
        if (ok && fit)
            fitWidth(*view, tell);
        else
            tell();
    });
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->load(page);

    browser.view = view;
    browser.print = [view](QPrinter& printer, zv::BrowserJobDone done) {
        onceFinished(view, &QWebEngineView::printFinished, std::move(done),
                     [](bool succeeded) { return succeeded; });
        view->print(&printer);
    };
    browser.saveAsPdf = [view](const QString& path, zv::BrowserJobDone done) {
        onceFinished(view, &QWebEngineView::pdfPrintingFinished, std::move(done),
                     [](const QString&, bool succeeded) { return succeeded; });
        view->printToPdf(path);
    };
}
