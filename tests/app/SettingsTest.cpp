// The site host and browser settings and the addresses made from them.
#include "app/Settings.h"

#include <gtest/gtest.h>

namespace {

// Valid hosts are host names, IPv4 addresses or bracketed IPv6 addresses, each with an optional
// port from 1 to 65535. Empty text, ports 0 and 65536, and a colon with no port are refused. So
// are a scheme, a user part, a path, a query, a fragment, a space and a leading hyphen.
TEST(Settings, HostsAreNamesOrAddressesWithAnOptionalPort)
{
    const struct {
        const char *host;
        bool valid;
    } cases[] = {
        {"tessaro.example", true},       {"localhost", true},
        {"127.0.0.1:8080", true},        {"[::1]:80", true},
        {"a-b.c-d.example:65535", true}, {"", false},
        {"example.com:0", false},        {"example.com:65536", false},
        {"example.com/evil", false},     {"user@example.com", false},
        {"example.com?x=1", false},      {"example.com#x", false},
        {"-bad.example", false},         {"exa mple.com", false},
        {"example.com:", false},         {"http://example.com", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Settings::isValidHost(c.host), c.valid) << c.host;
}

TEST(Settings, AddressesUseTheHost)
{
    const Settings s{"127.0.0.1:8080", "/bin/true"};
    EXPECT_EQ(s.adPage().toString(), "http://127.0.0.1:8080/ad/201072634_1.html");
    EXPECT_EQ(s.sitePage().toString(), "http://127.0.0.1:8080/201072634.html");
    EXPECT_EQ(s.updateDescriptor().toString(), "http://127.0.0.1:8080/SiteBack/updateTxt/34.txt");
}

// A host variable that fails isValidHost is ignored in favour of the shipped host, while the
// browser variable still applies. An unset browser variable falls back to the shipped program. The
// host variable is removed at the end so that later tests in the process read shipped settings.
TEST(Settings, TheEnvironmentOverridesOnlyWithAValidHost)
{
    qputenv("TESSARO_SITE_HOST", "example.com/../x");
    qputenv("TESSARO_BROWSER_PROGRAM", "/opt/browser");
    Settings s = Settings::fromEnvironment();
    EXPECT_EQ(s.siteHost, Settings::shipped().siteHost);
    EXPECT_EQ(s.browserProgram, "/opt/browser");

    qputenv("TESSARO_SITE_HOST", "127.0.0.1:9");
    qunsetenv("TESSARO_BROWSER_PROGRAM");
    s = Settings::fromEnvironment();
    EXPECT_EQ(s.siteHost, "127.0.0.1:9");
    EXPECT_EQ(s.browserProgram, Settings::shipped().browserProgram);
    qunsetenv("TESSARO_SITE_HOST");
}

} // namespace
