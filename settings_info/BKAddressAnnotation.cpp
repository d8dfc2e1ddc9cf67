/*
 * Builds a branch pin through two factories that share the coordinate but fill different optional
 * fields. One sets a title and subtitle; the other sets telephone, ATM numbers and address.
 */
#include "settings_info/BKAddressAnnotation.h"

std::shared_ptr<BKAddressAnnotation>
BKAddressAnnotation::initWithCoordinateWithTitleAndSubTitle(platform::Coordinate coordinate,
                                                            std::string title, std::string subtitle) {
    // Fields that a factory does not assign stay absent, so a pin from the second factory has no
    // title or subtitle.
    auto annotation = std::make_shared<BKAddressAnnotation>();
    annotation->coordinate_ = coordinate;
    annotation->title_ = std::move(title);
    annotation->subtitle_ = std::move(subtitle);
    return annotation;
}

std::shared_ptr<BKAddressAnnotation> BKAddressAnnotation::initWithCoordinateWithTelAndATMnoWithAddress(
    platform::Coordinate coordinate, std::string tel, std::string atmNumbers, std::string address) {
    auto annotation = std::make_shared<BKAddressAnnotation>();
    annotation->coordinate_ = coordinate;
    annotation->tel_ = std::move(tel);
    annotation->atm_ = std::move(atmNumbers);
    annotation->address_ = std::move(address);
    return annotation;
}
