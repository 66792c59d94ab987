// The "webgo" buttons of the main window and of a track window, through the real word service
// fetching from the test's web site on loopback.
#include "main_window_fixture.h"
#include "trackview_fixture.h"
#include "web/web_fixtures.h"

#include "app/control_ids.h"
#include "app/track_control_ids.h"
#include "app/web_fill_command.h"
#include "fill/web_companion_service.h"

#include <QLineEdit>
#include <QSettings>

namespace zv {
namespace {

// The exact text the area must hold after a fill from /plain.html, compared as a whole string.
const char* const PLAIN_WORDS =
    "Plain Title First heading Some plain words here. Another paragraph, with bold and "
    "linked text.";
// The message recorded when the word service cannot be reached.
const FakeDialogs::Message CONNECT_ERROR{"Could not access web page:\nCheck URL or web connection.",
                                         "Server Connect Error"};

// Points the `webfill/host` setting at a service for the life of the object.
class ServiceHostSetting {
  public:
    explicit ServiceHostSetting(const std::string& host) {
        QSettings().setValue(WORD_SERVICE_HOST_KEY, QString::fromStdString(host));
    }
    // Removes the key rather than restoring an earlier value, so later tests start with no
    // setting.
    ~ServiceHostSetting() { QSettings().remove(WORD_SERVICE_HOST_KEY); }
};

QString pageAddress(const std::string& path) {
    return QString::fromStdString("http://" + FixtureSite::instance().host() + path);
}

// A loopback port that freePort found unused, so connecting to it is refused; used as an
// unreachable word service.
std::string deadHost() {
    return "127.0.0.1:" + std::to_string(freePort());
}

using MainWebFillTest = MainWindowTest;

TEST_F(MainWebFillTest, WebGoFillsTheAreaWithThePageWords) {
    const ServiceHostSetting setting(testWordServiceHost());
    setText("earlier text");
    area().undoCopy() = "earlier undo";
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/plain.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text().toStdString(), PLAIN_WORDS);
    // The fill leaves the area's undo copy as it was.
    EXPECT_EQ(area().undoCopy(), "earlier undo");
    EXPECT_TRUE(dialogs().messages.empty());
    // One wait is shown and hidden for one fill.
    EXPECT_EQ(dialogs().events, (std::vector<std::string>{"wait shown", "wait hidden"}));
}

TEST_F(MainWebFillTest, AnUnreachableServiceShowsTheMessageAndKeepsTheText) {
    const ServiceHostSetting setting(deadHost());
    setText("kept text");
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/plain.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "kept text");
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{CONNECT_ERROR});
}

TEST_F(MainWebFillTest, OnTheDefaultHostTheProgramStartsTheServiceItself) {
    // Skips when the default port is taken, since a listener found afterwards would then prove
    // nothing.
    if (isListening(DEFAULT_WORD_SERVICE_HOST, std::chrono::milliseconds(200)))
        GTEST_SKIP() << "something else listens on " << DEFAULT_WORD_SERVICE_HOST;
    // With no host setting, the program falls back to DEFAULT_WORD_SERVICE_HOST and must start the
    // service there itself.
    QSettings().remove(WORD_SERVICE_HOST_KEY);
    control<QLineEdit>(ids::WEB_ADDRESS)->setText(pageAddress("/words/3.html"));
    QTest::mouseClick(control<QAbstractButton>(ids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "Page 3 words of page 3");
    // The started service is still listening after the fill.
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

TEST_F(TrackWebFillTest, AnUnreachableServiceShowsTheMessageInTheTrackWindow) {
    const ServiceHostSetting setting(deadHost());
    setText("kept track text");
    // A bare address with no scheme. With the service dead the page is never fetched, so the
    // message is the generic CONNECT_ERROR.
    control<QLineEdit>(trackids::WEB_ADDRESS)->setText("example.com");
    QTest::mouseClick(control<QAbstractButton>(trackids::WEB_GO), Qt::LeftButton);
    EXPECT_EQ(text(), "kept track text");
    EXPECT_EQ(dialogs().messages, std::vector<FakeDialogs::Message>{CONNECT_ERROR});
    // The message goes to the track window's dialogs, not to its owner's.
    EXPECT_TRUE(ownerDialogs_.messages.empty());
}

} // namespace
} // namespace zv
