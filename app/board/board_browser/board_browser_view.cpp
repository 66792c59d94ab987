// The board browser library: Qt WebEngine showing the board page, its script's prompt and
// alert handed to the program.
#include "app/board/board_browser/board_browser_entry.h"

#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class BoardPage : public QWebEnginePage {
  public:
    BoardPage(zv::BoardBrowserHooks hooks, QObject* parent)
        : QWebEnginePage(parent), hooks_(std::move(hooks)) {}

  protected:
    void javaScriptAlert(const QUrl&, const QString& text) override { hooks_.alert(text); }
    bool javaScriptPrompt(const QUrl&, const QString& question, const QString& proposed,
                          QString* answer) override {
        const std::optional<QString> given = hooks_.prompt(question, proposed);
        if (given)
            *answer = *given;
        return given.has_value();
    }

  private:
    zv::BoardBrowserHooks hooks_;
};

} // namespace

extern "C" Q_DECL_EXPORT QWidget* zvCreateBoardBrowser(QWidget* parent, const QUrl& page,
                                                       zv::BoardBrowserHooks hooks) {
    auto* view = new QWebEngineView(parent);
    auto pageLoaded = hooks.pageLoaded;
    view->setPage(new BoardPage(std::move(hooks), view));
    QObject::connect(view, &QWebEngineView::loadFinished, view,
                     [pageLoaded](bool loaded) { pageLoaded(loaded); });
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->load(page);
    return view;
}
