#pragma once
// Small folders of HTML articles for the tests of the guides compiler, the
// data file and the search, in a temporary folder of the test's own.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace guides_essai {

namespace fs = std::filesystem;

// A fresh folder under the temporary folder, removed with the object.
class DossierEssai {
public:
    explicit DossierEssai(const std::string& nom)
        : monChemin(fs::temp_directory_path() / ("elvorin-guides-" + nom + "-" + std::to_string(getpid())))
    {
        fs::remove_all(monChemin);
        fs::create_directories(monChemin / "sources");
    }
    ~DossierEssai()
    {
        std::error_code ec;
        fs::remove_all(monChemin, ec);
    }
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;

    fs::path Sources() const { return monChemin / "sources"; }
    fs::path Sortie() const { return monChemin / "donnees"; }
    std::string Fichier() const { return (Sortie() / "Zaduzodu.04.psi").string(); }
    std::string Articles() const { return (Sortie() / "Grammaire").string(); }
    const fs::path& Chemin() const { return monChemin; }

    void Ecris(const std::string& nom, const std::string& octets) const
    {
        std::ofstream f(Sources() / nom, std::ios::binary);
        f << octets;
    }

private:
    fs::path monChemin;
};

// An article of the usual form: title, summary, body.
inline std::string Article(const std::string& titre, const std::string& resume, const std::string& corps)
{
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + titre +
           "</title>\n</head>\n<body>\n<h1>" + titre + "</h1>\n<p class=\"resume\">" + resume + "</p>\n" + corps +
           "\n</body>\n</html>\n";
}

}  // namespace guides_essai
