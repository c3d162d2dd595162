#include "agent/PaletteElvorinProto.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using plat::ValeurIPC;
using Arguments = std::vector<ValeurIPC>;

UniChaine Texte(const Arguments& a, std::size_t i)
{
    if (i >= a.size()) return UniChaine();
    if (a[i].DonneGenre() == ValeurIPC::Genre::Utf8) return UniChaine(a[i].EnUtf8(), UniChaine::kCodageUTF8);
    if (a[i].DonneGenre() == ValeurIPC::Genre::Utf16) {
        const std::u16string& s = a[i].EnUtf16();
        return UniChaine(s.data(), static_cast<int>(s.size()));
    }
    return UniChaine();
}

std::int64_t Entier(const Arguments& a, std::size_t i)
{
    if (i >= a.size()) return 0;
    switch (a[i].DonneGenre()) {
        case ValeurIPC::Genre::Entier32: return a[i].EnEntier32();
        case ValeurIPC::Genre::Entier64: return a[i].EnEntier64();
        case ValeurIPC::Genre::Booleen: return a[i].EnBooleen() ? 1 : 0;
        default: return 0;
    }
}

// The identifier argument, or none when it is too long to be one.
std::optional<UniChaine> Identifiant(const Arguments& a, std::size_t i)
{
    UniChaine id = Texte(a, i);
    if (id.Longueur() > PaletteElvorinProto::kLongueurMaxId) return std::nullopt;
    return id;
}

ValeurIPC EnTexte(const std::optional<UniChaine>& u)
{
    if (!u) return ValeurIPC();
    const char* c = u->PreteCString(UniChaine::kCodageUTF8);
    return ValeurIPC::Utf8(c != nullptr ? c : "");
}

// An out argument's place.
ValeurIPC& Place(Arguments& a, std::size_t i)
{
    if (a.size() <= i) a.resize(i + 1);
    return a[i];
}

// A handler that answers `defaut` for whatever it throws.
plat::ObjetIPC::Gestionnaire Protege(std::function<ValeurIPC(Arguments&)> f, ValeurIPC defaut)
{
    return [f = std::move(f), defaut](Arguments& a, const plat::ContexteAppelIPC&) {
        try {
            return f(a);
        } catch (...) {
            return defaut;
        }
    };
}

}  // namespace

PaletteElvorinProto::~PaletteElvorinProto() = default;

std::shared_ptr<plat::ObjetIPC> PaletteElvorinProto::CreeRacine(std::shared_ptr<PaletteElvorinProto> objet)
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    // Each handler holds the server object: it lives as long as the root.
    const std::shared_ptr<PaletteElvorinProto> o = std::move(objet);
    const ValeurIPC rien;
    const ValeurIPC zero = ValeurIPC::Entier32(0);
    auto entier = [](std::int64_t v) { return ValeurIPC::Entier32(static_cast<std::int32_t>(v)); };
    auto ajoute = [&](const char* selecteur, std::function<ValeurIPC(Arguments&)> f, const ValeurIPC& defaut) {
        racine->Ajoute(selecteur, Protege(std::move(f), defaut));
    };
    ajoute(
        "lanceOuvrageElvorin:version:titre:texteur:",
        [o](Arguments& a) {
            o->lanceOuvrageElvorin(Texte(a, 0), static_cast<std::int32_t>(Entier(a, 1)), Texte(a, 2), Texte(a, 3));
            return ValeurIPC();
        },
        rien);
    ajoute(
        "fermeModuleDuCourriel:",
        [o](Arguments& a) {
            if (auto id = Identifiant(a, 0)) o->fermeModuleDuCourriel(*id);
            return ValeurIPC();
        },
        rien);
    ajoute(
        "donneEtatInstallationElvorin", [o, entier](Arguments&) { return entier(o->donneEtatInstallationElvorin()); },
        zero);
    ajoute(
        "contientLangueTraitee:", [o, entier](Arguments& a) { return entier(o->contientLangueTraitee(Texte(a, 0))); },
        zero);
    for (const char* reglage : {"correctionAutomatiqueEstActivee", "detectionPiecesManquantesEstActivee"})
        racine->Ajoute(reglage, [zero](Arguments&, const plat::ContexteAppelIPC&) { return zero; });
    ajoute(
        "enregistreCorrectionDuTexteur:texte:",
        [o](Arguments& a) {
            if (auto id = Identifiant(a, 0)) o->enregistreCorrectionDuTexteur(*id, Texte(a, 1));
            return ValeurIPC();
        },
        rien);
    ajoute(
        "desenregistreCorrectionDuTexteur:",
        [o](Arguments& a) {
            if (auto id = Identifiant(a, 0)) o->desenregistreCorrectionDuTexteur(*id);
            return ValeurIPC();
        },
        rien);
    ajoute(
        "donneSiCorrectionAEteDemandee:",
        [o, entier](Arguments& a) {
            auto id = Identifiant(a, 0);
            return entier(id ? o->donneSiCorrectionAEteDemandee(*id) : 0);
        },
        zero);
    ajoute(
        "enregistreCourrielTraitee:",
        [o](Arguments& a) {
            if (auto id = Identifiant(a, 0)) o->enregistreCourrielTraitee(*id);
            return ValeurIPC();
        },
        rien);
    ajoute(
        "donneSiCourrielEstTraitee:",
        [o, entier](Arguments& a) {
            auto id = Identifiant(a, 0);
            return entier(id ? o->donneSiCourrielEstTraitee(*id) : 0);
        },
        zero);
    ajoute(
        "donneTexteDerniereCorrection:",
        [o](Arguments& a) {
            auto id = Identifiant(a, 0);
            return id ? EnTexte(o->donneTexteDerniereCorrection(*id)) : ValeurIPC::Utf8("");
        },
        rien);
    ajoute(
        "detecteMentionPiecesJointes:",
        [o](Arguments& a) { return EnTexte(o->detecteMentionPiecesJointes(Texte(a, 0))); }, rien);
    ajoute(
        "analyseTexteCourriel:mention:correction:",
        [o, entier](Arguments& a) {
            std::optional<UniChaine> mention;
            std::int64_t correction = Entier(a, 2);
            const int r = o->analyseTexteCourriel(Texte(a, 0), mention, correction);
            Place(a, 1) = EnTexte(mention);
            Place(a, 2) = ValeurIPC::Entier64(correction);
            return entier(r);
        },
        zero);
    ajoute(
        "detecteInterventionPourTexteCourriel:analyseRapide:mention:",
        [o, entier](Arguments& a) {
            std::optional<UniChaine> mention;
            const int r =
                o->detecteInterventionPourTexteCourriel(Texte(a, 0), static_cast<std::int32_t>(Entier(a, 1)), mention);
            Place(a, 2) = EnTexte(mention);
            return entier(r);
        },
        zero);
    return racine;
}
