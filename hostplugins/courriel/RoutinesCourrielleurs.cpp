#include "hostplugins/courriel/RoutinesCourrielleurs.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/io/DossierPreferences.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"

namespace {

bool gDesactiveSession = false;

std::string& DossierPreferences()
{
    static std::string dossier;
    return dossier;
}

plat::DomainePreferences Domaine()
{
    const std::string& d = DossierPreferences();
    return plat::DomainePreferences(kIdentifiantApplication, d.empty() ? DonneCheminDossierPreferences() : d);
}

std::string Octets(const UniChaine& u, UniChaine::eCodage codage)
{
    const char* c = u.PreteCString(codage);
    return c == nullptr ? std::string() : std::string(c);
}

bool MemeTexte(const UniChaine& a, const UniChaine& b)
{
    return a.Vue() == b.Vue();
}

}  // namespace

const char* RoutinesCourrielleurs::CleCourrielleur(int type)
{
    switch (type) {
        case eCourrielleurMail: return "Mail";
        case eCourrielleurOutlook: return "Outlook";
        case eCourrielleurThunderbird: return "Thunderbird";
        default: return nullptr;
    }
}

bool RoutinesCourrielleurs::ListeCourriel::Trouve(const std::string& identifiant, InfoCourriel& info) const
{
    for (const InfoCourriel& c : mesCourriels)
        if (c.identifiant == identifiant) {
            info = c;
            return true;
        }
    return false;
}

void RoutinesCourrielleurs::ListeCourriel::Ajoute(const InfoCourriel& info)
{
    if (mesCourriels.size() >= kMaxCourriels) mesCourriels.pop_front();
    mesCourriels.push_back(info);
}

void RoutinesCourrielleurs::ListeCourriel::Supprime(const std::string& identifiant)
{
    for (auto it = mesCourriels.begin(); it != mesCourriels.end(); ++it)
        if (it->identifiant == identifiant) {
            mesCourriels.erase(it);
            return;
        }
}

RoutinesCourrielleurs::RegistreCourriels& RoutinesCourrielleurs::RegistreCourriels::DonneInstance()
{
    static RegistreCourriels* instance = new RegistreCourriels();
    return *instance;
}

bool RoutinesCourrielleurs::PieceJointeManquanteAEteVerifiee(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return false;
    InfoCourriel info;
    const bool verifie =
        RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Trouve(courriel->DonneIdentifiant(), info) &&
        MemeTexte(info.texte, courriel->DonneTexteAComparer());
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8, "PieceJointeManquanteAEteVerifiee id %s = %d",
                                              courriel->DonneIdentifiant().c_str(), verifie ? 1 : 0));
    return verifie;
}

void RoutinesCourrielleurs::EnregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    DesenregistreVerificationPieceJointeManquante(courriel);
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8,
                                              "EnregistreVerificationPieceJointeManquante id %s",
                                              courriel->DonneIdentifiant().c_str()));
    RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Ajoute(
        {courriel->DonneIdentifiant(), courriel->DonneTexteAComparer()});
}

void RoutinesCourrielleurs::EnregistreVerificationPieceJointeManquante(const UniChaine& identifiant,
                                                                       const UniChaine& texte)
{
    const std::string id = Octets(identifiant, UniChaine::kCodageMacRoman);
    AjouteEntreeJournalCourrielleur(
        UniChaine(UniChaine::kCodageUTF8, "DesenregistreVerificationPieceJointeManquante id %s", id.c_str()));
    auto& liste = RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies();
    liste.Supprime(id);
    AjouteEntreeJournalCourrielleur(
        UniChaine(UniChaine::kCodageUTF8, "EnregistreVerificationPieceJointeManquante id %s", id.c_str()));
    liste.Ajoute({id, texte});
}

void RoutinesCourrielleurs::DesenregistreVerificationPieceJointeManquante(const InterfaceCourrielleur* courriel)
{
    if (courriel == nullptr) return;
    AjouteEntreeJournalCourrielleur(UniChaine(UniChaine::kCodageUTF8,
                                              "DesenregistreVerificationPieceJointeManquante id %s",
                                              courriel->DonneIdentifiant().c_str()));
    RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies().Supprime(courriel->DonneIdentifiant());
}

void RoutinesCourrielleurs::EnregistreInfosUlvani(const char* cle, std::int32_t valeur)
{
    if (cle == nullptr) return;
    plat::DomainePreferences domaine = Domaine();
    const plat::ValeurPref* stocke = domaine.Donne(kCleEnregistrements);
    plat::ValeurPref::Dictionnaire d;
    if (stocke != nullptr && stocke->EstDictionnaire()) d = stocke->DonneDictionnaire();
    d[cle] = plat::ValeurPref::Entier(valeur);
    domaine.Mets(kCleEnregistrements, plat::ValeurPref::DeDictionnaire(std::move(d)));
    domaine.Synchronise();
}

std::optional<std::int32_t> RoutinesCourrielleurs::LisInfoUlvani(const char* cle)
{
    if (cle == nullptr) return std::nullopt;
    const plat::DomainePreferences domaine = Domaine();
    const plat::ValeurPref* stocke = domaine.Donne(kCleEnregistrements);
    if (stocke == nullptr || !stocke->EstDictionnaire()) return std::nullopt;
    const auto& d = stocke->DonneDictionnaire();
    const auto it = d.find(cle);
    if (it == d.end() || it->second.DonneSorte() != plat::ValeurPref::Sorte::kEntier) return std::nullopt;
    const std::int64_t v = it->second.DonneEntier();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

void RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(int type, bool fini)
{
    if (const char* cle = CleCourrielleur(type)) EnregistreInfosUlvani(cle, fini ? 1 : 0);
}

bool RoutinesCourrielleurs::DonneSiEnvoiFonctionneAvecUlvani(int type)
{
    const char* cle = CleCourrielleur(type);
    if (cle == nullptr) return true;
    return LisInfoUlvani(cle).value_or(1) != 0;
}

bool RoutinesCourrielleurs::AvisUlvaniAEteAffiche()
{
    return LisInfoUlvani(kCleAvisPresence).value_or(0) != 0;
}

void RoutinesCourrielleurs::EnregistreAvisPresenceUlvani()
{
    EnregistreInfosUlvani(kCleAvisPresence, 1);
}

std::int32_t RoutinesCourrielleurs::ConfigurationUlvaniAuDernierLancement()
{
    return LisInfoUlvani(kCleConfiguration).value_or(0);
}

void RoutinesCourrielleurs::MetsDossierPreferences(const std::string& dossier)
{
    DossierPreferences() = dossier;
}

void RoutinesCourrielleurs::DesactiveUlvaniPourSessionCourante()
{
    gDesactiveSession = true;
}

bool RoutinesCourrielleurs::UlvaniEstDesactivePourSession()
{
    return gDesactiveSession;
}

void RoutinesCourrielleurs::AjouteEntreeJournalCourrielleur(const UniChaine& texte)
{
    if (std::getenv("ELVORIN_JOURNAL_ULVANI") == nullptr) return;
    std::fprintf(stderr, "Elvorin - Ulvani: %s\n", Octets(texte, UniChaine::kCodageUTF8).c_str());
}

void RoutinesCourrielleurs::AjouteEntreeJournalCourrielleur(const char* texte)
{
    if (std::getenv("ELVORIN_JOURNAL_ULVANI") == nullptr || texte == nullptr) return;
    std::fprintf(stderr, "Elvorin - Ulvani: %s\n", texte);
}
