#pragma once
// The kinds of document of this machine, as shared-mime-info lists them:
// the MIME types a file name's extension gives («*.html» → «text/html»), by
// the «globs2» files of the data folders, and the desktop entries that open
// one of them.
//
// The data folders are the user's ($XDG_DATA_HOME, else ~/.local/share)
// then those of $XDG_DATA_DIRS (else /usr/local/share and /usr/share), in
// that order; a desktop entry of the user's hides the system's entry of the
// same name.
#include <string>
#include <vector>

namespace integ {

std::vector<std::string> DossiersDonneesXDG();
// The MIME types of files of that extension (without its dot), compared
// without case, by the weights of the globs (the heaviest first).
std::vector<std::string> TypesMimePourExtension(const std::string& extension);
// The paths of the desktop entries that open a file of one of those types,
// the user's first, each once.
std::vector<std::string> EntreesPourTypes(const std::vector<std::string>& types);

}  // namespace integ
