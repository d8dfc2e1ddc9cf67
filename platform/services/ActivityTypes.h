#pragma once

namespace platform {

// Names of what a share sheet can do with its items. Screens exclude the ones they do not want; the
// sheet reports the one the user carried out. The values are this platform's own.
inline constexpr char UIActivityTypePostToFacebook[] = "activity.post-to-facebook";
inline constexpr char UIActivityTypePostToTwitter[] = "activity.post-to-twitter";
// Keeps a copy of the items in the data folder's "Shared/" (the sheet's Save button).
inline constexpr char UIActivityTypeSaveToSharedFolder[] = "activity.save-to-shared-folder";

} // namespace platform
