#pragma once
// The import and export of the personal dictionary that the menus ask of
// its editor: the editor of the personal dictionary implements it beside
// IAjoutDico (the application finds it on the editor it made); tests
// install a recording one.

#include <string>

class IEchangeDicoPerso {
public:
    // The export formats.
    static constexpr int kFormatMac = 0;
    static constexpr int kFormatToutesPlateformes = 3;

    virtual ~IEchangeDicoPerso();
    // Asks the user for the file to import; false when cancelled.
    virtual bool ChoisisFichierImport(std::string& chemin) = 0;
    virtual void Importe(const std::string& chemin) = 0;
    // Asks the user for the file and the format; false when cancelled.
    virtual bool ChoisisFichierExport(std::string& chemin, int& format) = 0;
    // Writes the personal dictionary in that format.
    virtual void Exporte(const std::string& chemin, int format) = 0;
};
