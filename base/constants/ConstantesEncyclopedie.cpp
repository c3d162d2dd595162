/*
 * Builds the encyclopedia's addresses and labels from three host names taken from the environment,
 * then recognises addresses by comparing their beginnings with some of these constants. Each host
 * is kept in a function-local static, filled when the first constant needs it, so changing the
 * environment later has no effect. The functions at the end read the constants, so initialisers of
 * globals in other source files must not call them: C++ fixes no order between files.
 */
#include "base/constants/ConstantesEncyclopedie.h"

#include "base/constants/ConstantesGlobales.h"

#include <cstdlib>
#include <string>

namespace {

// A variable set to an empty string counts as unset and gives the default. The result is a copy,
// since the text returned by getenv may change on a later setenv.
std::string Reglage(const char* variable, const char* defaut)
{
    const char* valeur = std::getenv(variable);
    return valeur != nullptr && *valeur != '\0' ? valeur : defaut;
}

// The hosts, read once (the constants below are built in order, after them).
const std::string& Encyclo()
{
    static const std::string hote = Reglage("ELVORIN_ENCYCLOPEDIE", "fr.wikipedia.org");
    return hote;
}
const std::string& Miroir()
{
    static const std::string hote = Reglage("ELVORIN_MIROIR_ENCYCLOPEDIE", "");
    return hote;
}
const std::string& Prive()
{
    static const std::string hote = Reglage("ELVORIN_HOTE_PRIVE", "elvorin");
    return hote;
}

UniChaine U(const std::string& texte)
{
    return ConstanteUTF8(texte);
}

// With no mirror host the result is an empty text, not a scheme followed by a bare path.
UniChaine SurMiroir(const char* schema)
{
    return Miroir().empty() ? UniChaine() : U(schema + Miroir() + "/wikipedia/");
}

constexpr int kLongueurMaxNom = 20;

}  // namespace

const UniChaine kPrefixeInterneWikipedia = U("wikipedia:" + Prive() + "/");
const UniChaine kBaseArticleWikipedia = U("http://" + Encyclo() + "/wiki/");
const UniChaine kBasePriveeWikipedia = U("http://" + Prive() + "/");
const UniChaine kBaseArticleRequeteWikipedia = U("http://" + Encyclo() + "/w/index.php?title=");
const UniChaine kBaseFichierWikipedia = U("http://" + Encyclo() + "/wiki/Fichier:");
const UniChaine kBaseFichierRequeteWikipedia = U("http://" + Encyclo() + "/w/index.php?title=Fichier:");
const UniChaine kBasePortailWikipedia = U("http://" + Encyclo() + "/wiki/Portail:");
const UniChaine kBasePortailRequeteWikipedia = U("http://" + Encyclo() + "/w/index.php?title=Portail:");
const UniChaine kSchemaArticleWikipedia = U("wikipedia:" + Encyclo() + "/wiki/");
const UniChaine kSchemaArticleRequeteWikipedia = U("wikipedia:" + Encyclo() + "/w/index.php?title=");
const UniChaine kSchemaFichierWikipedia = U("wikipedia:" + Encyclo() + "/wiki/Fichier:");
const UniChaine kSchemaFichierRequeteWikipedia = U("wikipedia:" + Encyclo() + "/w/index.php?title=Fichier:");
const UniChaine kSchemaPortailWikipedia = U("wikipedia:" + Encyclo() + "/wiki/Portail:");
const UniChaine kSchemaPortailRequeteWikipedia = U("wikipedia:" + Encyclo() + "/w/index.php?title=Portail:");
const UniChaine kNomWikipedia = U("Wikipédia");
const UniChaine kEtiquetteArticleWikipedia = U("Encyclopédie Wikipédia");
const UniChaine kEtiquetteImageWikipedia = U("Image Wikipédia");
const UniChaine kBaseMiroirWikipedia = SurMiroir("http://");
const UniChaine kSchemaMiroirWikipedia = SurMiroir("wikipedia:");
const UniChaine kSeparateurTitreTiret = U(" - ");
const UniChaine kSeparateurTitreDeuxPoints = U(" : ");
const UniChaine kMarqueNomAbrege = U("(...)");

bool EstPagePriveeWikipedia(const UniChaine& adresse)
{
    return adresse.CommencePar(kPrefixeInterneWikipedia) || adresse.CommencePar(kBasePriveeWikipedia);
}

bool EstPageFichierWikipedia(const UniChaine& adresse)
{
    // No base is the beginning of another, so their order does not affect the answer. The two
    // mirror bases are not compared.
    for (const UniChaine* base : {&kBaseFichierWikipedia, &kBaseFichierRequeteWikipedia, &kSchemaFichierWikipedia,
                                  &kSchemaFichierRequeteWikipedia})
        if (adresse.CommencePar(*base)) return true;
    return false;
}

UniChaine AbregeNomPageWikipedia(const UniChaine& nom)
{
    // The limit applies to the part kept, in UTF-16 units, not to the result: a name of 20 comes
    // back unchanged, while one of 21 becomes 20 units plus the 5 of the mark, 25 in all.
    if (nom.Longueur() <= kLongueurMaxNom) return nom;
    std::u16string abrege(nom.Vue().substr(0, kLongueurMaxNom));
    abrege += kMarqueNomAbrege.Vue();
    return UniChaine(abrege.data(), static_cast<int>(abrege.size()));
}
