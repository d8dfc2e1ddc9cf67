#pragma once

#include <string>
#include <string_view>

// The bank's endpoint that every command posts to, in lower case: $ROVANTA_SERVER_URL when it is set
// and not empty (the demo and the end-to-end tests point it at the local bank), else the build
// constant. Read when a command is created.
std::string BKServerEndpointURL();

// The host of an endpoint URL: the text after "scheme://" up to the ":" of a port or the "/" of the
// path; empty when the text has no "://".
std::string BKServerHostName(std::string_view url);
