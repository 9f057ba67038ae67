// Reading the update descriptor and comparing versions.
#include "update/Descriptor.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using update::Descriptor;

struct ParseCase {
    const char *name;
    QByteArray text;
    const char *version; // nullptr: the descriptor is refused
    const char *page = "";
    const char *notes = "";
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

const char kPage[] = "https://tessaro.example/download.html";

const ParseCase kParseCases[] = {
    {"Minimal", "version=3.9\npage=https://tessaro.example/download.html\n", "3.9", kPage},
    {"NoFinalLineEnd", "version=3.9\npage=https://tessaro.example/download.html", "3.9", kPage},
    {"CrLfBomBlanksCommentsAndOtherKeys",
     "\xEF\xBB\xBF# Tessaro\r\n\r\n  version = 3.9.0.1 \r\nsize=12MB\r\npage=https://tessaro.example/download.html\r\n",
     "3.9.0.1", kPage},
    {"NotesLinesAddUp",
     "notes=修正了错误\nversion=4\nnotes=\nnotes= 更快 \npage=https://tessaro.example/download.html\n", "4",
     kPage, "修正了错误\n\n更快"},
    {"ValueMayHoldEquals", "version=4\npage=http://tessaro.example/get?a=1&b=2\nnotes=a=b\n", "4",
     "http://tessaro.example/get?a=1&b=2", "a=b"},
    {"PlainHttpPage", "version=4\npage=http://127.0.0.1:8080/d\n", "4", "http://127.0.0.1:8080/d"},
    {"EmptyText", "", nullptr},
    {"LineWithoutEquals", "version=4\npage=https://tessaro.example/d\nnew version\n", nullptr},
    {"EmptyKey", "version=4\npage=https://tessaro.example/d\n=4\n", nullptr},
    {"MissingVersion", "page=https://tessaro.example/d\n", nullptr},
    {"MissingPage", "version=4\n", nullptr},
    {"RepeatedVersion", "version=4\nversion=5\npage=https://tessaro.example/d\n", nullptr},
    {"RepeatedPage", "version=4\npage=https://tessaro.example/d\npage=https://tessaro.example/e\n", nullptr},
    {"KeysAreCaseSensitive", "Version=4\npage=https://tessaro.example/d\n", nullptr},
    {"VersionWithLetters", "version=4.0b\npage=https://tessaro.example/d\n", nullptr},
    {"EmptyVersion", "version=\npage=https://tessaro.example/d\n", nullptr},
    {"PageIsAFile", "version=4\npage=file:///usr/bin/xterm\n", nullptr},
    {"PageIsScript", "version=4\npage=javascript:alert(1)\n", nullptr},
    {"PageIsFtp", "version=4\npage=ftp://tessaro.example/d\n", nullptr},
    {"PageWithoutHost", "version=4\npage=http:///d\n", nullptr},
    {"PageRelative", "version=4\npage=/download.html\n", nullptr},
    {"PageWithBlankInside", "version=4\npage=https://tessaro.example/a b\n", nullptr},
    {"NotUtf8", "version=4\npage=https://tessaro.example/d\nnotes=\xD0\xC2\xB0\xE6\n", nullptr},
};

class ParseDescriptor : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDescriptor, ReadsOrRefuses)
{
    const ParseCase &c = GetParam();
    const std::optional<Descriptor> d = update::parseDescriptor(c.text);
    if (!c.version) {
        EXPECT_FALSE(d.has_value());
        return;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->version.toString(), c.version);
    EXPECT_EQ(d->page.toString(), c.page);
    EXPECT_EQ(d->notes, QString::fromUtf8(c.notes));
}

INSTANTIATE_TEST_SUITE_P(Descriptor, ParseDescriptor, testing::ValuesIn(kParseCases),
                         [](const auto &test) { return std::string(test.param.name); });

struct PageCase {
    const char *name;
    const char *site; // the descriptor's address
    const char *page; // as the descriptor names it
    const char *opened;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

const char kSite[] = "http://tessaro.example/SiteBack/updateTxt/34.txt";
const char kSitePage[] = "http://tessaro.example/201072634.html";
const char kPortSite[] = "http://127.0.0.1:8080/SiteBack/updateTxt/34.txt";
const char kPortSitePage[] = "http://127.0.0.1:8080/201072634.html";

const PageCase kPageCases[] = {
    {"SameHostHttp", kSite, "http://tessaro.example/download.html", "http://tessaro.example/download.html"},
    {"SameHostHttps", kSite, "https://tessaro.example/d?v=4#top", "https://tessaro.example/d?v=4#top"},
    {"HostInCapitals", kSite, "https://TESSARO.Example/d", "https://tessaro.example/d"},
    {"DefaultPortsWrittenOut", kSite, "https://tessaro.example:443/d", "https://tessaro.example:443/d"},
    {"SiteWritesOutItsDefaultPort", "http://tessaro.example:80/34.txt", "https://tessaro.example/d",
     "https://tessaro.example/d"},
    {"SitePortHttp", kPortSite, "http://127.0.0.1:8080/d", "http://127.0.0.1:8080/d"},
    {"SitePortHttps", kPortSite, "https://127.0.0.1:8080/d", "https://127.0.0.1:8080/d"},
    // Refused: the site's own page instead.
    {"UserName", kSite, "http://user@tessaro.example/d", kSitePage},
    {"UserAndPassword", kSite, "https://user:secret@tessaro.example/d", kSitePage},
    {"PasswordOnly", kSite, "https://:secret@tessaro.example/d", kSitePage},
    {"UserInfoThatLooksLikeTheSite", kSite, "http://tessaro.example:80@127.0.0.1:1/d", kSitePage},
    {"OtherHost", kSite, "https://download.example/d", kSitePage},
    {"SubdomainOfTheSite", kSite, "https://www.tessaro.example/d", kSitePage},
    {"SiteAsAPrefix", kSite, "https://tessaro.example.evil.test/d", kSitePage},
    {"TrailingDot", kSite, "https://tessaro.example./d", kSitePage},
    {"IpLiteral", kSite, "http://127.0.0.1/d", kSitePage},
    {"OtherPort", kSite, "http://tessaro.example:8080/d", kSitePage},
    {"HttpsOnThePortOfHttp", kSite, "https://tessaro.example:80/d", kSitePage},
    {"SitePortLeftOut", kPortSite, "http://127.0.0.1/d", kPortSitePage},
    {"OtherPortOfAPortSite", kPortSite, "https://127.0.0.1:8443/d", kPortSitePage},
    {"Script", kSite, "javascript:alert(1)", kSitePage},
    {"FileOnTheSitesHost", kSite, "file://tessaro.example/usr/bin/xterm", kSitePage},
    {"FtpOnTheSitesHost", kSite, "ftp://tessaro.example/d", kSitePage},
    {"SitePageLosesTheSitesUserInfoAndQuery", "http://u:p@tessaro.example/34.txt?x#y", "https://download.example/d",
     kSitePage},
};

class PageToOpen : public testing::TestWithParam<PageCase> {};

TEST_P(PageToOpen, IsAPageOnTheSiteOrTheSitesOwnPage)
{
    const PageCase &c = GetParam();
    const QUrl opened = update::pageToOpen(QUrl(QString::fromUtf8(c.page)), QUrl(QString::fromUtf8(c.site)));
    EXPECT_EQ(opened.toString(QUrl::FullyEncoded), c.opened);
}

INSTANTIATE_TEST_SUITE_P(Descriptor, PageToOpen, testing::ValuesIn(kPageCases),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(Descriptor, VersionsAreDottedNumbersOfAtMostNineDigits)
{
    const struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"3", true},      {"3.8.0.3", true},  {"999999999.0", true}, {"007.1", true},
        {"", false},      {"3.", false},      {".3", false},         {"3..8", false},
        {"1000000000", false}, {"3.8 ", false}, {"v3.8", false},    {"3,8", false},
        {"-3.8", false},  {"+3", false},      {"３.８", false}, // full-width digits
    };
    for (const auto &c : cases)
        EXPECT_EQ(update::parseVersion(QString::fromUtf8(c.text)).has_value(), c.valid) << c.text;
}

TEST(Descriptor, NewerComparesNumbersPartByPart)
{
    const struct {
        const char *candidate;
        bool newer; // than 3.8.0.3
    } cases[] = {
        {"3.8.0.4", true},  {"3.8.0.10", true}, {"3.9", true},      {"4", true},      {"3.8.1", true},
        {"3.8.0.3", false}, {"3.8.0.3.0", false}, {"03.08.0.3", false}, {"3.8.0.2", false},
        {"3.8", false},     {"3.7.99.99", false}, {"2.10", false},
    };
    const QVersionNumber program({3, 8, 0, 3});
    for (const auto &c : cases)
        EXPECT_EQ(update::isNewer(*update::parseVersion(QString::fromLatin1(c.candidate)), program), c.newer)
            << c.candidate;
}

} // namespace
