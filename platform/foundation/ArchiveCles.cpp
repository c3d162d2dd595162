/*
 * Keeps settings by key in one property-list dictionary, maValeur, and checks the stored kind when
 * they are read back. The writers all end in Ecris, which replaces the entry of that key. The
 * typed readers go through Entree and give nullopt, not a default, when the key is absent or its
 * kind does not fit. Colours and nested archives are both dictionaries, so a marker entry tells
 * them apart on reading. DepuisValeur turns an outside value into an archive and keeps the rule
 * that maValeur is a dictionary.
 */
#include "platform/foundation/ArchiveCles.h"

#include "platform/defaults/ListeProprietes.h"

namespace plat {

namespace {

// The marker of a colour's dictionary, which nothing else carries.
constexpr const char* kCleGenre = "$genre";
// EcrisCouleur writes this and the readers compare against it; if it changed, colours archived
// earlier would read as nested archives.
constexpr const char* kGenreCouleur = "couleur";

}  // namespace

// Starts as a dictionary rather than a default ValeurPref, so that an archive without entries
// still passes the check in DepuisValeur.
ArchiveCles::ArchiveCles() : maValeur(ValeurPref::DeDictionnaire()) {}

void ArchiveCles::EcrisBooleen(const std::string& cle, bool valeur)
{
    Ecris(cle, ValeurPref::Booleen(valeur));
}

void ArchiveCles::EcrisEntier(const std::string& cle, std::int64_t valeur)
{
    Ecris(cle, ValeurPref::Entier(valeur));
}

void ArchiveCles::EcrisReel(const std::string& cle, double valeur)
{
    Ecris(cle, ValeurPref::Reel(valeur));
}

void ArchiveCles::EcrisReel32(const std::string& cle, double valeur)
{
    // The trip through float rounds to single precision: 0.1 is stored as about 0.10000000149.
    Ecris(cle, ValeurPref::Reel(static_cast<double>(static_cast<float>(valeur))));
}

void ArchiveCles::EcrisChaine(const std::string& cle, std::string utf8)
{
    Ecris(cle, ValeurPref::Chaine(std::move(utf8)));
}

void ArchiveCles::EcrisCouleur(const std::string& cle, const CouleurArchivee& c)
{
    ValeurPref::Dictionnaire d;
    d[kCleGenre] = ValeurPref::Chaine(kGenreCouleur);
    d["rouge"] = ValeurPref::Reel(c.rouge);
    d["vert"] = ValeurPref::Reel(c.vert);
    d["bleu"] = ValeurPref::Reel(c.bleu);
    d["alpha"] = ValeurPref::Reel(c.alpha);
    Ecris(cle, ValeurPref::DeDictionnaire(std::move(d)));
}

void ArchiveCles::EcrisArchive(const std::string& cle, const ArchiveCles& archive)
{
    Ecris(cle, archive.maValeur);
}

bool ArchiveCles::Contient(const std::string& cle) const
{
    return Entree(cle) != nullptr;
}

std::optional<bool> ArchiveCles::LisBooleen(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    // The boolean, integer and real readers share this number test, so the numeric kind written
    // and the one read may differ; the conversion is left to ValeurPref.
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneBooleen();
}

std::optional<std::int64_t> ArchiveCles::LisEntier(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneEntier();
}

std::optional<double> ArchiveCles::LisReel(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr || !v->EstNombre()) return std::nullopt;
    return v->DonneReel();
}

std::optional<double> ArchiveCles::LisReel32(const std::string& cle) const
{
    auto r = LisReel(cle);
    if (!r) return std::nullopt;
    // Narrowed again on reading, because the entry may come from EcrisReel or from outside data
    // with more precision than a float holds.
    return static_cast<double>(static_cast<float>(*r));
}

std::optional<std::string> ArchiveCles::LisChaine(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr || !v->EstChaine()) return std::nullopt;
    return v->DonneChaine();
}

std::optional<CouleurArchivee> ArchiveCles::LisCouleur(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr || !v->EstDictionnaire()) return std::nullopt;
    const ValeurPref* genre = v->Cherche(kCleGenre);
    if (genre == nullptr || genre->DonneChaine() != kGenreCouleur) return std::nullopt;
    // A missing or non-numeric component does not refuse the colour: a marked dictionary holding
    // just rouge = 0.5 reads as (0.5, 0, 0, 1).
    auto composante = [v](const char* nom, double defaut) {
        const ValeurPref* c = v->Cherche(nom);
        return c != nullptr && c->EstNombre() ? c->DonneReel() : defaut;
    };
    return CouleurArchivee{composante("rouge", 0), composante("vert", 0), composante("bleu", 0),
                           composante("alpha", 1)};
}

std::optional<ArchiveCles> ArchiveCles::LisArchive(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr) return std::nullopt;
    const ValeurPref* genre = v->Cherche(kCleGenre);
    // A colour would pass the dictionary check of DepuisValeur, so its marker has to be tested
    // first.
    if (genre != nullptr && genre->DonneChaine() == kGenreCouleur) return std::nullopt;
    return DepuisValeur(*v);
}

void ArchiveCles::EcrisValeur(const std::string& cle, ValeurPref valeur)
{
    Ecris(cle, std::move(valeur));
}

void ArchiveCles::EcrisTableauArchives(const std::string& cle, const std::vector<ArchiveCles>& archives)
{
    ValeurPref::Tableau tableau;
    for (const ArchiveCles& a : archives) tableau.push_back(a.Valeur());
    Ecris(cle, ValeurPref::DeTableau(std::move(tableau)));
}

std::optional<std::vector<ArchiveCles>> ArchiveCles::LisTableauArchives(const std::string& cle) const
{
    const ValeurPref* v = Entree(cle);
    if (v == nullptr || !v->EstTableau()) return std::nullopt;
    std::vector<ArchiveCles> archives;
    for (const ValeurPref& e : v->DonneTableau()) {
        const ValeurPref* genre = e.Cherche(kCleGenre);
        // One unsuitable element refuses the whole list, so the caller never receives a shorter
        // list with shifted positions. An empty array is not a failure and gives an empty vector.
        if (genre != nullptr && genre->DonneChaine() == kGenreCouleur) return std::nullopt;
        auto a = DepuisValeur(e);
        if (!a) return std::nullopt;
        archives.push_back(std::move(*a));
    }
    return archives;
}

std::optional<ArchiveCles> ArchiveCles::DepuisValeur(ValeurPref valeur)
{
    if (!valeur.EstDictionnaire()) return std::nullopt;
    ArchiveCles a;
    a.maValeur = std::move(valeur);
    return a;
}

std::vector<std::uint8_t> ArchiveCles::EnDonnees() const
{
    return ArchiveValeur(maValeur);
}

std::optional<ArchiveCles> ArchiveCles::DepuisDonnees(const std::vector<std::uint8_t>& donnees)
{
    ValeurPref v;
    // Data can be refused twice: here when they do not parse, then in DepuisValeur when the parsed
    // root is no dictionary.
    if (!DesarchiveValeur(donnees, &v)) return std::nullopt;
    return DepuisValeur(std::move(v));
}

}  // namespace plat
