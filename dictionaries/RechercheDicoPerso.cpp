#include "dictionaries/RechercheDicoPerso.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/bytes/CAutomateDet.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/UniCaractere.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace bdx {

namespace {

// The engine's form lookup and its fixed arguments: the seven integers
// (pool emptied, spelling variants, lexicon, personal words, special forms,
// ordered, client) of the pattern lookups and of the form analysis of a
// proposal search.
struct ArgumentsMoteur {
    bool viderTas, orthographe, lexique, usager, formesSpeciales, ordonne;
    int client;
};
constexpr ArgumentsMoteur kArgumentsMotif{true, true, false, true, true, true, 3};
constexpr ArgumentsMoteur kArgumentsForme{true, false, false, true, false, false, 3};

Liste* ChercheFormesMoteur(Analex& analex, const char* texte, int longueur, const ArgumentsMoteur& a, int mode,
                           uint8_t options, Tas* tas)
{
    return analex.AnalyseFormeRecherche(texte, longueur, a.viderTas, a.orthographe, a.lexique, a.usager,
                                        a.formesSpeciales, a.ordonne, a.client, tas, nullptr, 0, mode, options);
}

// The readings the lookup kept, in list order.
template <class F>
void PourChaqueLecture(Liste* liste, F f)
{
    for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        if (m != nullptr && m->EstRetenu() && !f(*m)) return;
    }
}

// The personal level's reader lock, when the store lets a reader in without
// waiting (it is not being opened or reloaded); taken when there is no
// personal level (nothing to guard).
class VerrouEssaye {
public:
    explicit VerrouEssaye(Analex& analex)
        : monNiveau(analex.DonneDico() != nullptr ? analex.DonneDico()->DonneNiveauUsager(-1) : nullptr)
    {
        estPris = monNiveau == nullptr || monNiveau->EssaieVerrouilleLecture();
    }
    ~VerrouEssaye()
    {
        if (estPris && monNiveau != nullptr) monNiveau->DeverrouilleLecture();
    }
    VerrouEssaye(const VerrouEssaye&) = delete;
    VerrouEssaye& operator=(const VerrouEssaye&) = delete;
    bool EstPris() const { return estPris; }

private:
    Niveau12DeTRIE* monNiveau;
    bool estPris = false;
};

bool ContientJoker(const char* texte)
{
    return std::strpbrk(texte, "*?&#") != nullptr;
}

bool ContientLettre(const UniChaine& texte)
{
    for (int i = 0; i < texte.Longueur(); ++i)
        if (UniCaractere::EstAlpha(texte[i])) return true;
    return false;
}

}  // namespace

RechercheDicoPerso::RechercheDicoPerso(ReceveurRechercheDico* receveur, int nombre)
    : RechercheDico(receveur, nombre), monTas(std::make_unique<Tas>(1024, 1024))
{
    auto analex = std::make_unique<Analex>();
    // An analyser without its lexicon would find nothing: none is kept.
    if (analex->Initialise() && analex->DonneDico() != nullptr) monAnalex = std::move(analex);
}

RechercheDicoPerso::~RechercheDicoPerso() = default;

uint8_t RechercheDicoPerso::OptionsMoteur(uint32_t drapeaux)
{
    uint8_t options = 0;
    if (drapeaux & 0x02) options |= 0x01;
    if (drapeaux & 0x20) options |= 0x02;
    if (drapeaux & 0x10) options |= 0x04;
    if (drapeaux & 0x40) options |= 0x20;
    return options;
}

uint8_t RechercheDicoPerso::OptionsMoteurAnagrammes(const OptionsAutomate& options)
{
    uint8_t r = OptionsMoteur(options.drapeaux) & 0x25;
    if (options.nbAjoutsPermis > 0) r |= 0x08;
    if (options.nbSuppressionsPermises > 0) r |= 0x10;
    return r;
}

int RechercheDicoPerso::TexteMoteur(const UniChaine& texte, char (&tampon)[kTailleTexte])
{
    // The whole text converted first (a letter and its combining accents
    // become one byte), then cut: each byte is a whole character.
    const UniChaine minuscules = texte.Minusculise();
    const char* converti = minuscules.PreteCString(UniChaine::kCodageMacRoman);
    const std::size_t n = std::min(std::strlen(converti), std::size_t{kTailleTexte - 1});
    std::memcpy(tampon, converti, n);
    tampon[n] = 0;
    return static_cast<int>(n);
}

// The engine's names of what a record takes from a reading:
//   the kind of the lexeme (4: the form is built by agreement) is that of a
//     reading without a written form of its own;
//   the agreed form is Mot::DonneFormeFlechieNominale (mode 0, no
//     combination) under the spelling option Mot::DonneVariante (64
//     rectified, 4096 traditional, from the settings and the forms the
//     reading has);
//   the form shown is Mot::DonneForme; the frequency Mot::DonneClasseLexie
//     (true).
InfoPourFormeDico RechercheDicoPerso::FormeDeMot(Mot& mot)
{
    InfoPourFormeDico info;
    const char* ecrite = mot.DonneForme();
    if (ecrite == nullptr || *ecrite == 0) {
        const uint16_t genre = mot.DonneGenre() == 0 ? 1 : mot.DonneGenre();
        const uint16_t nombre = mot.DonneNombre() == 0 ? 1 : mot.DonneNombre();
        char accordee[Mot::kTailleTamponTexte];
        accordee[0] = 0;
        mot.DonneFormeFlechieNominale(0, genre, nombre, 0, mot.DonneVariante(false), accordee);
        info.maForme = UniChaine(accordee, UniChaine::kCodageMacRoman, static_cast<int>(std::strlen(accordee)));
    } else {
        info.maForme = UniChaine(ecrite, UniChaine::kCodageMacRoman);
    }
    info.monNoMot = info.monNoMotRepresentant = static_cast<uint32_t>(mot.DonneNoLexie());
    // A reading of the kind that keeps a negative class ranks as the least
    // frequent, not as the most.
    const int32_t frequence = mot.DonneClasseLexie(true);
    info.maFreq = frequence > 0 ? static_cast<uint32_t>(frequence) : 0;
    info.maCateg = mot.DonneCategorie() & 0xFFFF;
    info.booleens |= InfoPourFormeDico::kDicoPerso;
    return info;
}

void RechercheDicoPerso::Recherche(const UniChaine& texte, uint32_t categorieFavorisee)
{
    const unsigned long n = monNombre > 0 ? static_cast<unsigned long>(monNombre) : 0;
    ListePrioriteFormes meilleurs{CompareInfoPourFormeDico(texte, categorieFavorisee & 0xFFFF)};
    mesResultats.Vide();
    monMotif = texte;
    char tampon[kTailleTexte];
    const int longueur = TexteMoteur(texte, tampon);
    if (monAnalex) {
        Liste* mots = new (monTas.get()) Liste(monTas.get());
        // The readings are made in the analyser's request pool, emptied
        // first.
        monAnalex->VideTasDeTravail();
        monAnalex->ChoisisTas(false, 6, nullptr);
        // The reader lock from the walk until the readings, which may read
        // the store's records, are records of our own.
        VerrouEssaye verrou(*monAnalex);
        bool finCroisee = false;
        if (verrou.EstPris() && monAnalex->DonneDico()->ChercheDebutsDicoUsager(tampon, longueur, mots, &finCroisee)) {
            PourChaqueLecture(mots, [&](Mot& m) {
                meilleurs.Insere(FormeDeMot(m), n);
                return true;
            });
            if (finCroisee) {
                Liste* formes = ChercheFormesMoteur(*monAnalex, tampon, longueur, kArgumentsForme, 0, 0,
                                                    monAnalex->DonneTasRequetes());
                PourChaqueLecture(formes, [&](Mot& m) {
                    InfoPourFormeDico info = FormeDeMot(m);
                    if (info.maForme.CommencePar(texte, UniChaine::kOptionAccents | UniChaine::kOptionCasse))
                        meilleurs.Insere(info, n);
                    return true;
                });
            }
        }
        monTas->Vide();
    }
    VideDansListe(meilleurs, mesResultats);
    if (monReceveur) monReceveur->RecoisResultatsRecherche(this, monMotif, mesResultats);
}

void RechercheDicoPerso::ChercheFormes(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux,
                                       uint32_t max, int mode, Tas* tas)
{
    if (!monAnalex || !ContientLettre(motif)) return;
    char tampon[kTailleTexte];
    const int longueur = TexteMoteur(motif, tampon);
    // Mode 1 reads a text without joker as a form.
    const bool enMotif = mode == 2 || ContientJoker(tampon);
    if (enMotif && !CAutomateDet::EstMotifDeRecherche(tampon)) return;
    VerrouEssaye verrou(*monAnalex);
    if (!verrou.EstPris()) return;
    monAnalex->VideTasDeTravail();
    Liste* lectures = ChercheFormesMoteur(*monAnalex, tampon, longueur, kArgumentsMotif, enMotif ? mode : 0,
                                          OptionsMoteur(drapeaux), tas);
    PourChaqueLecture(lectures, [&](Mot& m) {
        sortie.AjouteFin(FormeDeMot(m));
        return max == 0 || sortie.DonneTaille() < max;
    });
}

void RechercheDicoPerso::ChercheMot(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux,
                                    uint32_t max)
{
    const int n = motif.Longueur();
    if (n > 2 && motif[0] == u'{' && motif[n - 1] == u'}') {
        const UniChaine mot = motif.SousChaine(1, n - 2);
        std::set<uint32_t> deja;
        for (unsigned long i = 0; i < sortie.DonneTaille(); ++i) deja.insert(sortie[i].monNoMot);
        for (int i = 0; i < mot.Longueur(); ++i) {
            if (max != 0 && sortie.DonneTaille() >= max) break;
            UniChaine joker = mot.SousChaine(0, i);
            joker.AjouteFin("?", UniChaine::kCodageUTF8);
            joker = joker + mot.SousChaine(i + 1);
            ListeInfoPourFormeDico ceux(16);
            ChercheMot(joker, ceux, drapeaux, max == 0 ? 0 : max - static_cast<uint32_t>(sortie.DonneTaille()));
            for (unsigned long k = 0; k < ceux.DonneTaille(); ++k)
                if (deja.insert(ceux[k].monNoMot).second) sortie.AjouteFin(ceux[k]);
        }
        return;
    }
    if (monAnalex) ChercheFormes(motif, sortie, drapeaux, max, 1, monAnalex->DonneTasRequetes());
}

void RechercheDicoPerso::ChercheAnagrammes(const UniChaine& texte, ListeInfoPourFormeDico& sortie,
                                           const OptionsAutomate& options, uint32_t max)
{
    if (!monAnalex || !ContientLettre(texte)) return;
    char tampon[kTailleTexte];
    const int longueur = TexteMoteur(texte, tampon);
    VerrouEssaye verrou(*monAnalex);
    if (verrou.EstPris()) {
        monAnalex->VideTasDeTravail();
        Liste* lectures =
            ChercheFormesMoteur(*monAnalex, tampon, longueur, kArgumentsMotif, Analex::kRechercheAnagramme,
                                OptionsMoteurAnagrammes(options), monTas.get());
        PourChaqueLecture(lectures, [&](Mot& m) {
            sortie.AjouteFin(FormeDeMot(m));
            return max == 0 || sortie.DonneTaille() < max;
        });
    }
    monTas->Vide();
}

void RechercheDicoPerso::ChercheMotif(const UniChaine& motif, ListeInfoPourFormeDico& sortie, uint32_t drapeaux,
                                      uint32_t max)
{
    ChercheFormes(motif, sortie, drapeaux, max, 2, monTas.get());
    monTas->Vide();
}

}  // namespace bdx
