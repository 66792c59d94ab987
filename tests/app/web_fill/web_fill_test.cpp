// The "webgo" buttons of the main window and of a track window, through the real word service
// fetching from the test's web site on loopback.
#include "main_window_fixture.h"
#include "support/web_fixtures.h"
#include "track_window_fixture.h"

#include "app/main_window/control_ids.h"
#include "app/tracks/track_control_ids.h"
#include "app/web_fill/cancellable_wait.h"
#include "app/web_fill/web_fill_command.h"
#include "fill/web_companion_service.h"

#include <QLineEdit>
#include <QSettings>
#include <QTimer>

namespace zv {
namespace {

// The exact text the area must hold after a fill from /plain.html; the check compares whole
// strings, so any change in the service's spacing or punctuation fails it.
const char* const PLAIN_WORDS =
    "Plain Title First heading Some plain words here. Another paragraph, with bold and "
    "linked text.";
// The message recorded when the word service itself cannot be reached. Its reason line is always
// the same, unlike failureWithReason, which carries the service's own answer.
const FakeDialogs::Message CONNECT_ERROR{"Could not access web page:\nCheck URL or web connection.",
                                         "Server Connect Error"};

// Expected message when the service answers but refuses the page. For the reason "No page address
// was given." the body is "Could not access web page:\nNo page address was given.", under the same
// title as CONNECT_ERROR.
FakeDialogs::Message failureWithReason(const std::string& reason) {
    return {"Could not access web page:\n" + reason, "Server Connect Error"};
}

// Points the `webfill/host` setting at a service for the life of the object.
class ServiceHostSetting {
  public:
    explicit ServiceHostSetting(const std::string& host) {
        QSettings().setValue(WORD_SERVICE_HOST_KEY, QString::fromStdString(host));
    }
    // Removes the key rather than restoring an earlier value, so after each test the setting is
    // absent whatever it held before.
    ~ServiceHostSetting() { QSettings().remove(WORD_SERVICE_HOST_KEY); }
};

QString pageAddress(const std::string& path) {
    return QString::fromStdString("http://" + FixtureSite::instance().host() + path);
}

// A loopback address whose port freePort found unused, so a connection there is refused. The tests
// use it both as a dead word service and as a dead page host.
std::string deadHost() {
    return "127.0.0.1:" + std::to_string(freePort());
}

// Addresses the real word service cannot give words for, with the reason it answers.
struct RefusedPage {
    // The address exactly as put in the address box, which may lack a scheme or be empty.
    QString typed;
    // The service's reason only; failureWithReason adds the message's first line and title around
    // it.
    std::string reason;
};

std::vector<RefusedPage> refusedPages() {
    const std::string site = FixtureSite::instance().host();
    const std::string dead = deadHost();
    return {
        {pageAddress("/missing"),
         "Could not fetch http://" + site + "/missing: the server answered HTTP 404"},
        {QString::fromStdString(dead + "/"),
         "Could not fetch http://" + dead + "/: the host refused the connection"},
        {"file:///etc/hostname",
         "Could not fetch file:///etc/hostname: only http and https addresses are fetched"},
        {pageAddress("/picture.png"), "Could not fetch http://" + site +
                                          "/picture.png: the address is not a web page but "
                                          "image/png"},
        {"", "No page address was given."},
    };
}

// A real word service whose fetches wait long enough for a person to give up on the slow page.
const std::string& patientWordServiceHost() {
    // Statics: the port is picked once and the service object lives for the rest of the process,
    // so every test that calls this shares one service on one address.
    static const std::string host = deadHost();
    static CompanionService service(host, wordServiceExecutable());
    service.startIfNeeded(host);
    return host;
}

// Once the wait's Cancel button shows: clicks a command button and types into the text area,
// which must have no effect, then presses Cancel.
void actThenCancelDuringTheWait(QWidget& window, QAbstractButton& commandButton,
                                QWidget& textArea) {
    // The click that starts the fill does not return until the wait ends, so this timer is armed
    // first and fires from the event loop that runs during the wait. Until the Cancel button
    // exists, it re-arms itself every 10 ms by calling the function again. The captured references
    // must outlive the wait; the window as context drops the timer if the window is destroyed.
    QTimer::singleShot(10, &window, [&window, &commandButton, &textArea] {
        auto* cancel = window.findChild<QAbstractButton*>(WAIT_CANCEL_NAME);
        if (!cancel) {
            actThenCancelDuringTheWait(window, commandButton, textArea);
            return;
        }
        // This input arrives while the wait is up. The callers then check that the text and undo
        // copy are unchanged, so it must be dropped.
        QTest::mouseClick(&commandButton, Qt::LeftButton);
        QTest::keyClicks(&textArea, "typed");
        // The wait is still showing after that input, so the command click did not end or replace
        // it.
        EXPECT_TRUE(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
}

using MainWebFillTest = MainWindowTest;

TEST_F(MainWebFillTest, WebGoFillsTheAreaWithThePageWordsAndUndoBringsTheTextBack) {
    const ServiceHostSetting setting(testWordServiceHost());
    setText("earlier text");
    // Set to a different value so the undo below shows that the fill stored the text it replaced,
    // not that undo restored this older copy.
    area().undoCopy() = "earlier undo";
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/plain.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text().toStdString(), PLAIN_WORDS);
    EXPECT_TRUE(dialogs().messages.empty());
    // Exactly one wait is shown and hidden for one fill.
    EXPECT_EQ(dialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    // After the wait, the Cancel button is gone from the window, not merely hidden.
    EXPECT_EQ(
        control<QAbstractButton>(ids::WEB_GO)->window()->findChild<QWidget*>(WAIT_CANCEL_NAME),
        nullptr);
    form().runCommand(ids::UNDO);
    EXPECT_EQ(text(), "earlier text");
}

TEST_F(MainWebFillTest, EnterInTheAddressBoxAsksForThePage) {
    const ServiceHostSetting setting(testWordServiceHost());
    setText("earlier text");
    auto* address = control<QLineEdit>(ids::WEB_ADDRESS);
    address->setText(pageAddress("/plain.html"));
    // Focus comes first so the Return key reaches the address box.
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(text().toStdString(), PLAIN_WORDS);
}

TEST_F(MainWebFillTest, APageTheServiceCannotGiveShowsItsReasonAndKeepsTheTextAndItsUndo) {
    const ServiceHostSetting setting(testWordServiceHost());
    for (const RefusedPage& page : refusedPages()) {
        // Labels any failure with the address being tried.
        SCOPED_TRACE(page.typed.toStdString());
        setText("kept text");
        area().undoCopy() = "kept undo";
        // Cleared each round so the check sees only this address's message.
        dialogs().messages.clear();
        control<QLineEdit>(ids::WEB_ADDRESS)->setText(page.typed);
        QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
        EXPECT_EQ(text(), "kept text");
        // A refused page leaves the undo copy alone as well as the text.
        EXPECT_EQ(area().undoCopy(), "kept undo");
        EXPECT_EQ(dialogs().messages,
                  std::vector<FakeDialogs::Message>{failureWithReason(page.reason)});
    }
}

TEST_F(MainWebFillTest, CancelAbandonsTheRequestAndInputDuringTheWaitIsDropped) {
    const ServiceHostSetting setting(patientWordServiceHost());
    setText("kept text");
    area().undoCopy() = "kept undo";
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/slow.html"));
    // Scheduled before the click, since the click only returns after the wait ends.
    actThenCancelDuringTheWait(*frame_, *control<QAbstractButton>(ids::STATS), area());
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    // Runs events left queued after the wait closed, so any late reply or input would have reached
    // the area before the checks.
    QApplication::processEvents();
    EXPECT_EQ(text(), "kept text");
    EXPECT_EQ(area().undoCopy(), "kept undo");
    // Cancelling is not a failure, so no message is shown.
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(dialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    EXPECT_EQ(frame_->findChild<QWidget*>(WAIT_CANCEL_NAME), nullptr);
}

TEST_F(MainWebFillTest, AnUnreachableServiceShowsTheMessageAndKeepsTheText) {
    // The service host itself is dead, so the page address is never fetched and the generic
    // CONNECT_ERROR appears instead of a reason.
    const ServiceHostSetting setting(deadHost());
    setText("kept text");
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/plain.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "kept text");
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{CONNECT_ERROR});
}

TEST_F(MainWebFillTest, OnTheDefaultHostTheProgramStartsTheServiceItself) {
    // If the default port is already taken, a listener found afterwards could not show that the
    // program started its own service.
    if (isListening(DEFAULT_WORD_SERVICE_HOST, std::chrono::milliseconds(200)))
        GTEST_SKIP() << "something else listens on " << DEFAULT_WORD_SERVICE_HOST;
    // With no host setting, the program uses DEFAULT_WORD_SERVICE_HOST and is expected to start
    // the service there itself.
    QSettings().remove(WORD_SERVICE_HOST_KEY);
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/words/3.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "Page 3 words of page 3");
    // The started service is left running after the fill.
    EXPECT_TRUE(isListening(DEFAULT_WORD_SERVICE_HOST, std::chrono::milliseconds(200)));
}

using TrackWebFillTest = TrackWindowTest;

TEST_F(TrackWebFillTest, WebGoFillsTheTrackWithThePageWords) {
    const ServiceHostSetting setting(testWordServiceHost());
    setText("track text");
    control<QLineEdit>(trackids::WEB_ADDRESS)->setText(pageAddress("/entities.html"));
    QTest::mouseClick(control<QAbstractButton>(trackids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text().toStdString(), "Entities AT T caf\u00E9 1 2 0 a b \u201Cquoted\u201D x y "
                                    "back\\slash {brace}");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(TrackWebFillTest, APageTheServiceCannotGiveShowsItsReasonInTheTrackWindow) {
    const ServiceHostSetting setting(testWordServiceHost());
    for (const RefusedPage& page : refusedPages()) {
        SCOPED_TRACE(page.typed.toStdString());
        setText("kept track text");
        area().undoCopy() = "kept undo";
        dialogs().messages.clear();
        control<QLineEdit>(trackids::WEB_ADDRESS)->setText(page.typed);
        QTest::mouseClick(control<QAbstractButton>(trackids::WEB_GO), Qt::LeftButton);
        EXPECT_EQ(text(), "kept track text");
        EXPECT_EQ(area().undoCopy(), "kept undo");
        EXPECT_EQ(dialogs().messages,
                  std::vector<FakeDialogs::Message>{failureWithReason(page.reason)});
    }
    // The messages went to the track window's dialogs; the owning window's dialogs stay empty.
    EXPECT_TRUE(ownerDialogs_.messages.empty());
}

TEST_F(TrackWebFillTest, EnterInTheAddressBoxAsksForThePageAndCancelKeepsTheText) {
    const ServiceHostSetting setting(patientWordServiceHost());
    setText("kept track text");
    auto* address = control<QLineEdit>(trackids::WEB_ADDRESS);
    address->setText(pageAddress("/slow.html"));
    // Return in the focused address box starts the same fill as webgo.
    focus(address);
    // The shred button is the command clicked during the wait, and it must not change the text.
    actThenCancelDuringTheWait(window(), *control<QAbstractButton>(trackids::SHRED), area());
    press(Qt::Key_Return);
    EXPECT_EQ(text(), "kept track text");
    EXPECT_EQ(dialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(TrackWebFillTest, AnUnreachableServiceShowsTheMessageInTheTrackWindow) {
    const ServiceHostSetting setting(deadHost());
    setText("kept track text");
    // A bare address with no scheme. With the service dead it is never fetched, so the message is
    // CONNECT_ERROR rather than a reason.
    control<QLineEdit>(trackids::WEB_ADDRESS)->setText("example.com");
    QTest::mouseClick(control<QAbstractButton>(trackids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "kept track text");
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{CONNECT_ERROR});
    EXPECT_TRUE(ownerDialogs_.messages.empty());
}

} // namespace
} // namespace zv
