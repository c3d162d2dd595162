#pragma once
// Opening an address in the user's web browser.

#include <functional>
#include <string>

namespace plat {

// Opens an address; true when the browser accepted it.
using OuvreurURL = std::function<bool(const std::string& url)>;

// Installs the opener used by OuvreURL from now on (tests install a recorder;
// an empty one restores the default) and returns the previous one.
OuvreurURL MetsOuvreurURL(OuvreurURL ouvreur);

// Opens the address with the installed opener. The default runs "xdg-open"
// with the address as its one argument (no shell) and answers whether it
// exited with status 0. An empty address is refused.
bool OuvreURL(const std::string& url);

}  // namespace plat
