#include "integration/trousse/LecteurInstallRDFMozilla.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "integration/trousse/GestionVariables.h"
#include "integration/trousse/IAGestionRessources.h"
#include "integration/trousse/IATacheUnix.h"
#include "platform/foundation/JSON.h"

namespace integ {

namespace {

// A component as a decimal integer; text that is no number reads as 0.
std::int32_t Composant(const std::string& texte)
{
    char* fin = nullptr;
    const long v = std::strtol(texte.c_str(), &fin, 10);
    if (fin == texte.c_str() || v < 0 || v > INT32_MAX) return 0;
    return static_cast<std::int32_t>(v);
}

IANumeroVersion VersionDeTexte(const std::string& texte)
{
    std::vector<std::string> parties;
    size_t debut = 0;
    for (;;) {
        const size_t point = texte.find('.', debut);
        parties.push_back(texte.substr(debut, point == std::string::npos ? std::string::npos : point - debut));
        if (point == std::string::npos) break;
        debut = point + 1;
    }
    return IANumeroVersion(Composant(parties[0]), parties.size() > 1 ? Composant(parties[1]) : 0,
                           parties.size() > 2 ? Composant(parties[2]) : 0);
}

LecteurInstallRDFMozilla* Lecteur(void* contexte)
{
    return static_cast<LecteurInstallRDFMozilla*>(contexte);
}

void Debut(void* c, const xmlChar* nom, const xmlChar**)
{
    Lecteur(c)->DebutElement(reinterpret_cast<const char*>(nom));
}
void Fin(void* c, const xmlChar* nom)
{
    Lecteur(c)->FinElement(reinterpret_cast<const char*>(nom));
}
void Texte(void* c, const xmlChar* texte, int n)
{
    Lecteur(c)->Caracteres(reinterpret_cast<const char*>(texte), n);
}
// The parser's messages are not printed.
void Silence(void*, const char*, ...) {}

std::string LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string Substitue(const std::string& chemin)
{
    return ChaineSelonVariables(chemin, IAGestionRessources::Partagee().Variables());
}

}  // namespace

void LecteurInstallRDFMozilla::DebutElement(const char* nom)
{
    if (std::strcmp(nom, "em:version") == 0) estDansEmVersion = true;
    if (std::strcmp(nom, "em:id") == 0) estDansExtensionID = true;
}

void LecteurInstallRDFMozilla::FinElement(const char* nom)
{
    if (std::strcmp(nom, "em:version") == 0) estDansEmVersion = false;
    if (std::strcmp(nom, "em:id") == 0) estDansExtensionID = false;
}

void LecteurInstallRDFMozilla::Caracteres(const char* texte, int longueur)
{
    const std::string t(texte, static_cast<size_t>(std::max(longueur, 0)));
    if (estDansEmVersion)
        maVersion = VersionDeTexte(t);
    else if (estDansExtensionID && !monExtensionID)
        monExtensionID = t;
}

void LecteurInstallRDFMozilla::LireAvecDonnees(const std::string& octets)
{
    maVersion.reset();
    monExtensionID.reset();
    estDansEmVersion = estDansExtensionID = false;
    if (octets.empty()) return;
    xmlSAXHandler sax{};
    sax.startElement = Debut;
    sax.endElement = Fin;
    sax.characters = Texte;
    sax.warning = Silence;
    sax.error = Silence;
    // Neither the network nor entities: a manifest is read as it stands.
    xmlSAXUserParseMemory(&sax, this, octets.data(), static_cast<int>(std::min<size_t>(octets.size(), INT32_MAX)));
}

void LecteurInstallRDFMozilla::LireAvecManifesteJSON(const std::string& texte)
{
    maVersion.reset();
    monExtensionID.reset();
    const auto manifeste = plat::JSON::Lis(texte);
    if (!manifeste || !manifeste->EstDictionnaire()) return;
    if (const auto* v = manifeste->Cherche("version"); v && v->EstChaine())
        maVersion = VersionDeTexte(v->DonneChaine());
    for (const char* cle : {"browser_specific_settings", "applications"}) {
        const auto* reglages = manifeste->Cherche(cle);
        const auto* gecko = reglages ? reglages->Cherche("gecko") : nullptr;
        const auto* id = gecko ? gecko->Cherche("id") : nullptr;
        if (id && id->EstChaine()) {
            monExtensionID = id->DonneChaine();
            break;
        }
    }
}

void LecteurInstallRDFMozilla::LireAvecFichier(const std::string& fichier)
{
    const std::string octets = LisFichier(fichier);
    if (std::filesystem::path(fichier).filename() == "manifest.json")
        LireAvecManifesteJSON(octets);
    else
        LireAvecDonnees(octets);
}

void LecteurInstallRDFMozilla::LireDansXPI(const std::string& xpi)
{
    const std::string rdf = DonneInstallRdfDansXPI(xpi);
    if (!rdf.empty()) return LireAvecDonnees(rdf);
    std::string manifeste;
    IATacheUnix::ExecuteCommande("/usr/bin/unzip", {"-p", Substitue(xpi), "manifest.json"}, &manifeste, nullptr);
    LireAvecManifesteJSON(manifeste);
}

std::string LecteurInstallRDFMozilla::DonneInstallRdfDansXPI(const std::string& xpi)
{
    std::string sortie;
    IATacheUnix::ExecuteCommande("/usr/bin/unzip", {"-p", Substitue(xpi), "install.rdf"}, &sortie, nullptr);
    return sortie;
}

std::optional<IANumeroVersion> LecteurInstallRDFMozilla::DonneVersionDansXPI(const std::string& xpi)
{
    LecteurInstallRDFMozilla l;
    l.LireDansXPI(xpi);
    return l.Version();
}

std::optional<std::string> LecteurInstallRDFMozilla::DonneExtensionIDDansXPI(const std::string& xpi)
{
    LecteurInstallRDFMozilla l;
    l.LireDansXPI(xpi);
    return l.ExtensionID();
}

std::optional<IANumeroVersion> LecteurInstallRDFMozilla::DonneVersionDansInstallRDF(const std::string& fichier)
{
    LecteurInstallRDFMozilla l;
    l.LireAvecFichier(fichier);
    return l.Version();
}

}  // namespace integ
