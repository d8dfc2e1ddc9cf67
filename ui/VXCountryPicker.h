#pragma once

#include "platform/view/PickerView.h"
#include "platform/view/PickerViewDataSource.h"
#include "platform/view/PickerViewDelegate.h"
#include "ui/VXCountryPickerDelegate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A one-column wheel of countries. Each row shows the country's flag and its display name: the
// calling code ("98+ ") followed by the country's name in the user's language. When the user turns
// the wheel, the delegate hears the row's display name and the bare calling code.
//
// The picker is always its own data source and its own platform delegate; users of the class talk
// to it through its own `delegate` (a VXCountryPickerDelegate, held weakly) and the selection
// accessors. Make it with View::make so that it can wire itself up. Main thread only.
//
// The country tables are shared by every picker and built on first use from the settings of that
// moment (the language, and in English the device's locale); they are kept for the rest of the run,
// so a later change of language shows only after the next start.
class VXCountryPicker : public platform::PickerView,
                        public platform::PickerViewDataSource,
                        public platform::PickerViewDelegate {
public:
    using StringTable = std::map<std::string, std::string>;

    explicit VXCountryPicker(platform::Rect frame = platform::Rect(0, 0, kDefaultWidth, kDefaultHeight));
    std::string className() const override { return "VXCountryPicker"; }

    // --- The shared tables ---------------------------------------------------------------------
    // Display names in wheel order: sorted by a case-insensitive comparison of the whole text that
    // ignores the locale, so the rows run in the character order of their calling codes.
    static const std::vector<std::string>& countryNames();
    // The two-letter country code of each row of countryNames.
    static const std::vector<std::string>& countryCodes();
    // Display name of every country the platform lists, except "IL", by two-letter code.
    static const StringTable& countryNamesByCode();
    // The inverse of countryNamesByCode.
    static const StringTable& countryCodesByName();
    // The calling-code text ("98+ ") of every listed country; a country the calling-code table
    // lacks has its two-letter code in its place.
    static const StringTable& countryCallingCodeeByCode();
    // Forgets the tables, so that the next use builds them again from the settings of that moment,
    // as a new run would. Only tests call it; a picker on screen keeps the rows it has loaded.
    static void resetCountryTablesForTesting();

    // --- Wiring --------------------------------------------------------------------------------
    // Makes the picker its own data source and platform delegate through the base's links. Runs
    // once when the picker is made.
    void setUp();
    // Does nothing: the picker's rows always come from the country tables.
    void setDataSource(const std::shared_ptr<platform::PickerViewDataSource>&) {}
    std::shared_ptr<VXCountryPickerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VXCountryPickerDelegate>& delegate) { delegate_ = delegate; }

    // --- Selection -----------------------------------------------------------------------------
    // None of these tell the delegate; only the user's turning of the wheel does. A code, name or
    // locale that is not on the wheel leaves the wheel where it is.
    // The code and display name of the wheel's row ("" when the wheel has no row).
    std::string selectedCountryCode();
    void setSelectedCountryCode(const std::string& code);
    void setSelectedCountryCodeAnimated(const std::string& code, bool animated);
    std::string selectedCountryName();
    void setSelectedCountryName(const std::string& name);
    void setSelectedCountryNameAnimated(const std::string& name, bool animated);
    // The identifier of the locale made of the selected country alone ("_IR"); nothing when no
    // country is selected.
    std::optional<std::string> selectedLocale();
    // Selects the country of the locale with that identifier ("fa_IR" selects "IR").
    void setSelectedLocale(const std::string& localeIdentifier);
    void setSelectedLocaleAnimated(const std::string& localeIdentifier, bool animated);

    // --- As its own data source and platform delegate ------------------------------------------
    int numberOfComponentsInPickerView(platform::PickerView& picker) override;
    int pickerViewNumberOfRowsInComponent(platform::PickerView& picker, int component) override;
    // A container of the flag (tag 2) and the display name (tag 1); a view handed back for reuse
    // only gets the row's text and flag.
    std::shared_ptr<platform::View>
    pickerViewViewForRowForComponentReusingView(platform::PickerView& picker, int row, int component,
                                                std::shared_ptr<platform::View> view) override;
    // Tells the delegate, while it lives, the selected row's display name and bare calling code.
    void pickerViewDidSelectRowInComponent(platform::PickerView& picker, int row, int component) override;

protected:
    void didMake() override;

private:
    std::weak_ptr<VXCountryPickerDelegate> delegate_;
};
