#include "hostplugins/protocole/ServeurTexoProtoTexteurOo.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>
#include <utility>

#include "base/text/UniChaine.h"
#include "connectors/peers/ListePosFinBoite.h"
#include "connectors/peers/TexoProtoTexteurOo.h"

using plat::ValeurIPC;
namespace tp = texoproto;

// The server the root object calls, until Ferme(). Recursive: an operation
// may reach its own root object through a "!!local!!-" name.
struct ServeurTexoProtoTexteurOo::Lien {
    std::recursive_mutex verrou;
    ServeurTexoProtoTexteurOo* serveur = nullptr;
};

namespace {

// Thrown on an argument missing or of the wrong kind: the error value
// answers.
struct ArgumentInvalide : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int32_t Entier(const std::vector<ValeurIPC>& a, std::size_t i)
{
    if (i >= a.size()) throw ArgumentInvalide("argument manquant");
    switch (a[i].DonneGenre()) {
        case ValeurIPC::Genre::Entier32: return a[i].EnEntier32();
        case ValeurIPC::Genre::Entier64: {
            const std::int64_t e = a[i].EnEntier64();
            if (e < INT32_MIN || e > INT32_MAX) break;
            return static_cast<std::int32_t>(e);
        }
        default: break;
    }
    throw ArgumentInvalide("argument entier attendu");
}

// A received string as its UTF-16 units followed by a NUL (std::u16string
// keeps one after its units); none when the argument is not a string or the
// copy fails.
class ChaineRecue {
public:
    ChaineRecue(const std::vector<ValeurIPC>& a, std::size_t i) noexcept
    {
        try {
            if (i >= a.size()) return;
            if (a[i].DonneGenre() == ValeurIPC::Genre::Utf16) {
                monTexte = a[i].EnUtf16();
                monOk = true;
            } else if (a[i].DonneGenre() == ValeurIPC::Genre::Utf8) {
                const UniChaine u(a[i].EnUtf8().c_str(), UniChaine::kCodageUTF8,
                                  static_cast<int>(std::min<std::size_t>(a[i].EnUtf8().size(), INT_MAX)));
                monTexte = std::u16string(u.Vue());
                monOk = true;
            }
        } catch (...) {
            monOk = false;
        }
    }
    const UniChar* Tampon() const { return monOk ? monTexte.c_str() : nullptr; }

private:
    std::u16string monTexte;
    bool monOk = false;
};

ValeurIPC Texte(std::optional<std::u16string> t)
{
    if (!t || static_cast<std::int64_t>(t->size()) > ServeurTexoProtoTexteurOo::kMaxUnitesReponse) return {};
    return ValeurIPC::Utf16(std::move(*t));
}

// fin − debut + 1 units, zeroed, filled by `remplis`; nothing for a count
// below 1 or above a reply's.
ValeurIPC ParUnites(std::int32_t debut, std::int32_t fin, const std::function<bool(UniChar*)>& remplis)
{
    const std::int64_t n = static_cast<std::int64_t>(fin) - debut + 1;
    if (n < 1 || n > ServeurTexoProtoTexteurOo::kMaxUnitesReponse) return {};
    std::u16string tampon(static_cast<std::size_t>(n), u'\0');
    if (!remplis(tampon.data())) return {};
    return ValeurIPC::Utf16(std::move(tampon));
}

ValeurIPC Un()
{
    return ValeurIPC::Entier32(1);
}

ValeurIPC Drapeau(bool b)
{
    return ValeurIPC::Entier32(b ? 1 : 0);
}

}  // namespace

ServeurTexoProtoTexteurOo::ServeurTexoProtoTexteurOo()
    : monLien(std::make_shared<Lien>()), maRacine(std::make_shared<plat::ObjetIPC>())
{
    monLien->serveur = this;
    Installe();
}

ServeurTexoProtoTexteurOo::~ServeurTexoProtoTexteurOo()
{
    Ferme();
}

void ServeurTexoProtoTexteurOo::Ferme()
{
    std::lock_guard<std::recursive_mutex> garde(monLien->verrou);
    monLien->serveur = nullptr;
}

std::unique_ptr<plat::ServiceIPC> ServeurTexoProtoTexteurOo::Publie(const std::string& nom, plat::Boucle& boucle)
{
    return plat::ServiceIPC::Enregistre(nom, maRacine, boucle);
}

// The box ends asked from position 0 onward: each answer above the
// position asked is an end (cut to the document's end) and the next
// question starts there; an answer at or below it (a position in no box,
// or a box's last position) moves the question one unit on. The last end
// is the document's end, also for an empty document ("0,").
std::optional<std::u16string> ServeurTexoProtoTexteurOo::DonneListePosFinBoite()
{
    const std::int32_t finDoc = std::max<std::int32_t>(DonneFinDoc(), 0);
    std::vector<std::int32_t> fins;
    std::int32_t pos = 0;
    while (pos < finDoc) {
        std::int32_t fin = DonnePosFinBoite(pos);
        if (fin <= pos) {
            ++pos;
            continue;
        }
        if (fin > finDoc) fin = finDoc;
        fins.push_back(fin);
        pos = fin;
    }
    if (fins.empty() || fins.back() != finDoc) fins.push_back(finDoc);
    return EcrisListePosFinBoite(fins);
}

// Every message with its error value: what answers when the operation
// throws, the server is closed or an argument is missing or of the wrong
// kind. Messages whose texteur answers nothing of its own answer 1.
//
//   initPourCorrecteur, initPourOutils, iTexteur, synchronisePositions    1
//   donneFinDoc, donneDebutSelDsTexte, donneFinSelDsTexte                 0
//   donneListePosFinBoite, donneBloc:to:, donneSelection,
//   donneTexteSelectionnay:to:, donneTitreDoc, donneRetourDeCharriot,
//   donneTexteDuCourriel:                                              nothing
//   donnePosFinBoite:, tailleBlocDeTexte                                 -1
//   permetsRetourDeCharriot                                               1
//   peutCorriger:to:with:                                                 0
//   corrigeDansTexteur:to:delta:with:, remplaceMot:,
//   selectionneIntervalle:to:, selectionneApresRemplace:,
//   retourneAuTexteur, suspends, rompsLienTexteur, rompsLienCorrecteur    1
//   docEstMort                                                            1
//   donneIdDocument                                                       0
void ServeurTexoProtoTexteurOo::Installe()
{
    using Op = std::function<ValeurIPC(ServeurTexoProtoTexteurOo&, std::vector<ValeurIPC>&)>;
    const auto sert = [this](const char* selecteur, ValeurIPC erreur, Op op) {
        maRacine->Ajoute(selecteur,
                         [lien = monLien, erreur, op = std::move(op)](std::vector<ValeurIPC>& a,
                                                                      const plat::ContexteAppelIPC&) -> ValeurIPC {
                             try {
                                 std::lock_guard<std::recursive_mutex> garde(lien->verrou);
                                 if (lien->serveur == nullptr) return erreur;
                                 return op(*lien->serveur, a);
                             } catch (...) {
                                 return erreur;
                             }
                         });
    };
    using S = ServeurTexoProtoTexteurOo;
    using A = std::vector<ValeurIPC>;
    const ValeurIPC un = Un(), zero = ValeurIPC::Entier32(0), moinsUn = ValeurIPC::Entier32(-1), rien;

    sert(tp::kInitPourCorrecteur, un, [](S& s, A&) { return s.InitPourCorrecteur(), Un(); });
    sert(tp::kInitPourOutils, un, [](S& s, A&) { return s.InitPourOutils(), Un(); });
    sert(tp::kITexteur, un, [](S& s, A&) { return s.ITexteur(), Un(); });
    sert(tp::kSynchronisePositions, un, [](S& s, A&) { return Drapeau(s.SynchronisePositions()); });

    sert(tp::kDonneFinDoc, zero, [](S& s, A&) { return ValeurIPC::Entier32(s.DonneFinDoc()); });
    sert(tp::kDonneDebutSelDsTexte, zero, [](S& s, A&) { return ValeurIPC::Entier32(s.DonneDebutSelDsTexte()); });
    sert(tp::kDonneFinSelDsTexte, zero, [](S& s, A&) { return ValeurIPC::Entier32(s.DonneFinSelDsTexte()); });
    sert(tp::kDonneListePosFinBoite, rien, [](S& s, A&) { return Texte(s.DonneListePosFinBoite()); });
    sert(tp::kDonnePosFinBoite, moinsUn,
         [](S& s, A& a) { return ValeurIPC::Entier32(s.DonnePosFinBoite(Entier(a, 0))); });
    sert(tp::kTailleBlocDeTexte, moinsUn, [](S& s, A&) { return ValeurIPC::Entier32(s.TailleBlocDeTexte()); });
    sert(tp::kDonneIdDocument, zero, [](S& s, A&) { return ValeurIPC::Entier32(s.DonneIdDocument()); });

    sert(tp::kDonneBloc, rien, [](S& s, A& a) {
        const std::int32_t debut = Entier(a, 0), fin = Entier(a, 1);
        return ParUnites(debut, fin, [&](UniChar* t) { return s.DonneBloc(debut, fin, t); });
    });
    sert(tp::kDonneTexteSelectionnay, rien, [](S& s, A& a) {
        const std::int32_t debut = Entier(a, 0), fin = Entier(a, 1);
        return ParUnites(debut, fin, [&](UniChar* t) { return s.DonneTexteSelectionnay(debut, fin, t); });
    });
    sert(tp::kDonneSelection, rien, [](S& s, A&) { return Texte(s.DonneSelection()); });
    sert(tp::kDonneTitreDoc, rien, [](S& s, A&) { return Texte(s.DonneTitreDoc()); });
    sert(tp::kDonneRetourDeCharriot, rien, [](S& s, A&) { return Texte(s.DonneRetourDeCharriot()); });
    sert(tp::kDonneTexteDuCourriel, rien, [](S& s, A& a) {
        const ChaineRecue id(a, 0);
        return Texte(s.DonneTexteDuCourriel(id.Tampon()));
    });

    sert(tp::kPermetsRetourDeCharriot, un, [](S& s, A&) { return Drapeau(s.PermetsRetourDeCharriot()); });
    sert(tp::kPeutCorriger, zero, [](S& s, A& a) {
        const std::int32_t debut = Entier(a, 0), fin = Entier(a, 1);
        const ChaineRecue texte(a, 2);
        return Drapeau(s.PeutCorriger(debut, fin, texte.Tampon()));
    });
    sert(tp::kCorrigeDansTexteur, un, [](S& s, A& a) {
        const std::int32_t debut = Entier(a, 0), fin = Entier(a, 1), delta = Entier(a, 2);
        const ChaineRecue texte(a, 3);
        s.CorrigeDansTexteur(debut, fin, delta, texte.Tampon());
        return Un();
    });
    sert(tp::kRemplaceMot, un, [](S& s, A& a) {
        const ChaineRecue mot(a, 0);
        s.RemplaceMot(mot.Tampon());
        return Un();
    });
    sert(tp::kSelectionneIntervalle, un, [](S& s, A& a) {
        const std::int32_t debut = Entier(a, 0), fin = Entier(a, 1);
        s.SelectionneIntervalle(debut, fin);
        return Un();
    });
    sert(tp::kSelectionneApresRemplace, un, [](S& s, A& a) { return s.SelectionneApresRemplace(Entier(a, 0)), Un(); });

    sert(tp::kRetourneAuTexteur, un, [](S& s, A&) { return s.RetourneAuTexteur(), Un(); });
    sert(tp::kSuspends, un, [](S& s, A&) { return s.Suspends(), Un(); });
    sert(tp::kDocEstMort, un, [](S& s, A&) { return Drapeau(s.DocEstMort()); });
    sert(tp::kRompsLienTexteur, un, [](S& s, A&) { return s.RompsLienTexteur(), Un(); });
    sert(tp::kRompsLienCorrecteur, un, [](S& s, A&) { return s.RompsLienCorrecteur(), Un(); });
}
