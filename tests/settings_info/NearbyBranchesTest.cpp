// The nearby map's rules without a screen: the branch list read into pins, the slider's bands and the
// radius's strict single-precision edge.
#include "platform/services/Geodesy.h"
#include "settings_info/BKNearbyBranches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace nearby_branches_test {
namespace {

// A line of the branch list: 14 TAB-separated columns, the read ones filled.
std::string branchLine(const std::string& code, const std::string& address, const std::string& latitude,
                       const std::string& longitude, const std::string& tel, const std::string& atm) {
    return code + "\tName\t\t\t" + address + "\t\t" + latitude + "\t" + longitude + "\t" + tel +
           "\t\t1\t\t\t" + atm;
}

std::vector<std::string> addresses(const BKBranchAnnotations& branches) {
    std::vector<std::string> out;
    for (const auto& branch : branches)
        out.push_back(branch->address().value_or("<none>"));
    return out;
}

TEST(NearbyBranchList, EveryLineUpToTheFirstEmptyOneBecomesAPinAndShortLinesAreSkipped) {
    const std::vector<std::string> lines = {
        branchLine("101", "First", "35.7", "51.4", "021-1", "A1"),
        "102\tShort\t\t\t\tStreet\t35.8\t51.5\t021-2", // nine columns: no ATM numbers to read
        branchLine("103", "Second", "35.7x", "north", "021-3", "A3"),
        "",
        branchLine("104", "Hidden", "35.9", "51.6", "021-4", "A4"),
        "",
    };
    const auto branches = BKBranchAnnotationsFromLines(lines);
    EXPECT_EQ(addresses(branches), (std::vector<std::string>{"First", "Second"}));
    ASSERT_EQ(branches.size(), 2u);
    EXPECT_EQ(branches[0]->coordinate(), (platform::Coordinate{35.7, 51.4}));
    EXPECT_EQ(branches[0]->tel(), "021-1");
    EXPECT_EQ(branches[0]->atm(), "A1");
    EXPECT_FALSE(branches[0]->title());
    EXPECT_FALSE(branches[0]->subtitle());
    // The leading number of each coordinate column, 0 when there is none.
    EXPECT_EQ(branches[1]->coordinate(), (platform::Coordinate{35.7, 0}));
}

TEST(NearbyBranchList, NoLinesNoPins) {
    EXPECT_TRUE(BKBranchAnnotationsFromLines({}).empty());
    EXPECT_TRUE(BKBranchAnnotationsFromLines({"", branchLine("1", "After", "1", "1", "", "")}).empty());
}

TEST(NearbyRadiusSlider, BandsInSinglePrecision) {
    const struct {
        float value;
        double radius;
        const char* text;
    } cases[] = {
        {0.0F, 0, "0.000000"},           {0.1F, 250, "250.000000"},     {0.2F, 600, "600.000000"},
        {0.25F, 750, "750.000000"},      {0.3F, 3000, "3000.000000"},   {0.4F, 12000, "12000.000000"},
        {0.5F, 15000, "15000.000000"},   {0.6F, 42000, "42000.000000"}, {0.8F, 80000, "80000.000000"},
        {1.0F, 100000, "100000.000000"},
    };
    for (const auto& c : cases) {
        const double radius = BKRadiusForSliderValue(c.value);
        EXPECT_EQ(radius, c.radius) << c.value;
        EXPECT_EQ(BKRadiusText(radius), c.text) << c.value;
    }
}

// A branch whose distance, rounded to single precision, lies above the double distance: at a radius
// of that rounded value the double comparison would show it, the single-precision one does not.
TEST(NearbyRadius, ABranchExactlyAtTheRadiusIsLeftOutAndOneJustInsideIsShown) {
    const platform::Coordinate here{35.7, 51.4};
    platform::Location location;
    location.coordinate = here;
    for (double metres = 1000.3;; metres += 0.01) {
        const auto place = platform::geodesicDestination(here, 90, metres);
        const double distance = platform::geodesicDistance(place, here);
        const float rounded = static_cast<float>(distance);
        if (static_cast<double>(rounded) <= distance)
            continue;
        const BKBranchAnnotations branches = {
            BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(place, "", "", "Edge")};
        EXPECT_TRUE(BKBranchesWithinRadius(branches, location, rounded).empty());
        EXPECT_EQ(addresses(BKBranchesWithinRadius(branches, location, std::nextafter(rounded, 1e9F))),
                  (std::vector<std::string>{"Edge"}));
        return;
    }
}

TEST(NearbyRadius, TheFirstBranchAtACoordinateIsTheOneFound) {
    const platform::Coordinate shared{35.7335, 51.406};
    const BKBranchAnnotations branches = {
        BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress({35.7, 51.4}, "1", "", "Other"),
        BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(shared, "2", "", "Earlier"),
        BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(shared, "3", "", "Later"),
    };
    EXPECT_EQ(BKFirstBranchAt(branches, shared), branches[1]);
    EXPECT_EQ(BKFirstBranchAt(branches, {35.7335, 51.4060001}), nullptr);
}

} // namespace
} // namespace nearby_branches_test
