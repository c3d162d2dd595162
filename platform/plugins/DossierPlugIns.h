#pragma once
// The application's own plug-ins folder: "PlugIns" of the main bundle, else
// the one the build lays out beside its data; plug-ins are loaded only from
// there, by their file name.

#include <string>

namespace plat {

// The folder; empty when neither exists.
std::string DossierPlugInsApplication();
// The path of the plug-in folder of that file name ("RelaisCocoa.plugin");
// empty when there is no plug-ins folder or the name is not a plain file
// name (empty, ".", "..", or holding a '/').
std::string CheminPluginApplication(const std::string& nomFichier);

}  // namespace plat
