// elvorin-dico's guides commands: the search of a text over a folder of
// articles compiled by the test, and a guide entry.

#include <gtest/gtest.h>

#include <sstream>

#include "app/dico/ProgrammeDico.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "tests/app/dico/ExecutionDico.h"
#include "tests/guides/ArticlesEssai.h"

namespace {

using guides_essai::Article;
using guides_essai::DossierEssai;

struct Sortie {
    int code;
    std::string lignes;
    std::string erreurs;
};

Sortie Lance(std::vector<std::string> arguments, const std::string& donnees)
{
    const dico_essai::Execution r = dico_essai::Execute(std::move(arguments), donnees);
    return {r.code, r.sortie, r.erreurs};
}

TEST(ProgrammeDicoGuides, SearchAndEntry)
{
    DossierEssai dossier("dico");
    dossier.Ecris("Nombres_Heure.html", Article("L’heure", "Écrire l’heure.", "<p>On écrit 22 h, non 10 pm.</p>"));
    CompileGuides(dossier.Sources().string(), dossier.Sortie().string());
    const std::string donnees = dossier.Sortie().string();

    Sortie s = Lance({"guides", "heure"}, donnees);
    EXPECT_EQ(s.code, 0) << s.erreurs;
    // In the title (150) and in the text, where the summary is (100).
    EXPECT_EQ(s.lignes, "250\tRédaction\tL’heure\tÉcrire l’heure. On écrit 22 h, non 10 pm. \n");
    s = Lance({"guides", "pm"}, donnees);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.lignes, "100\tRédaction\tL’heure\tl’heure. On écrit 22 h, non 10 pm. \n");
    s = Lance({"guides", "introuvable"}, donnees);
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.lignes, "");

    s = Lance({"guide", "716"}, donnees);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.lignes,
              "règle\t716\nidentifiant\t736\nclé\tNombres_Heure\nchemin\tRédaction > Heure\nprismes\t118\t0\n"
              "article\tL’heure\nrésumé\tÉcrire l’heure.\nfichier\tNombres_Heure.html\n");
    EXPECT_EQ(Lance({"guide", "957"}, donnees).code, 2);
    EXPECT_EQ(Lance({"guide", "x"}, donnees).code, 2);
    // Without the data file: the search fails, the entry has no article title.
    EXPECT_EQ(Lance({"guides", "heure"}, "/inexistant").code, 2);
    s = Lance({"guide", "123"}, "/inexistant");
    EXPECT_EQ(s.code, 0);
    EXPECT_NE(s.lignes.find("clé\tElvorin_AjoutDico\nchemin\t\nprismes\t89\t139\narticle\t\nrésumé\t\nfichier\t\n"),
              std::string::npos)
        << s.lignes;
}

}  // namespace
