#pragma once

#include "platform/view/MapAnnotation.h"

#include <memory>
#include <optional>
#include <string>

// One branch pin. The branch finder fills the coordinate and an (empty) title and subtitle; the
// nearby map fills the coordinate, telephone, ATM numbers and address. What an initialiser does
// not fill stays absent.
class BKAddressAnnotation : public platform::MapAnnotation {
public:
    static std::shared_ptr<BKAddressAnnotation>
    initWithCoordinateWithTitleAndSubTitle(platform::Coordinate coordinate, std::string title,
                                           std::string subtitle);
    static std::shared_ptr<BKAddressAnnotation>
    initWithCoordinateWithTelAndATMnoWithAddress(platform::Coordinate coordinate, std::string tel,
                                                 std::string atmNumbers, std::string address);

    platform::Coordinate coordinate() const override { return coordinate_; }
    std::optional<std::string> title() const override { return title_; }
    std::optional<std::string> subtitle() const override { return subtitle_; }

    const std::optional<std::string>& tel() const { return tel_; }
    void setTel(std::optional<std::string> tel) { tel_ = std::move(tel); }
    const std::optional<std::string>& address() const { return address_; }
    void setAddress(std::optional<std::string> address) { address_ = std::move(address); }
    const std::optional<std::string>& atm() const { return atm_; }
    void setAtm(std::optional<std::string> atm) { atm_ = std::move(atm); }

private:
    platform::Coordinate coordinate_;
    std::optional<std::string> title_;
    std::optional<std::string> subtitle_;
    std::optional<std::string> tel_;
    std::optional<std::string> address_;
    std::optional<std::string> atm_;
};
