/*
 * The engine framework's library as its caller uses it, from C: loaded with
 * dlopen, its functions found with dlsym, called as the mail agent does.
 * Run on one processor (the error limit is then reached in text order).
 * Fails without the compiled lexicon, which the build makes.
 */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "app/framework/bibliotheque/elvorin.h"

typedef int (*DecoupeEtCorrige)(const char*, PhraseLib***, int*, const OptionsLib*, void*, StatsLib*);
typedef void (*SupprimePhrase)(PhraseLib*);
typedef void (*LibereStats)(StatsLib*);
typedef bool (*ContientLangueTraitee)(const char*);
typedef void (*Termine)(void);
typedef int (*InitialiseDicos)(void);
typedef const char* (*RaisonEchec)(void);
typedef void (*EcritEchecs)(bool);
typedef void (*LiberePhrases)(PhraseLib**, int);

static int gReussis = 0;
static int gEchecs = 0;

static void Verifie(int condition, const char* quoi)
{
    if (condition) {
        ++gReussis;
    } else {
        ++gEchecs;
        fprintf(stderr, "échec : %s\n", quoi);
    }
}

static DecoupeEtCorrige gDecoupe;
static SupprimePhrase gSupprime;

/* The agent's options: reserved values 0/0/0/0/3. */
static OptionsLib Options(int limite, int mentionSeule)
{
    OptionsLib o;
    memset(&o, 0, sizeof o);
    o.limiteErreurs = (int16_t)limite;
    o.reserve12 = 3;
    o.mentionSeule = (uint8_t)mentionSeule;
    return o;
}

/* Frees the records one by one, then the array, handed to a check of no
 * text (a C caller has no delete[]). */
static void Libere(PhraseLib*** phrases, int* nombre)
{
    for (int i = 0; i < *nombre; ++i) gSupprime((*phrases)[i]);
    *nombre = 0;
    gDecoupe(NULL, phrases, nombre, NULL, NULL, NULL);
}

int main(void)
{
    FILE* lexique = fopen(DONNEES "/Zaduzodu.psi", "rb");
    if (lexique == NULL) {
        fprintf(stderr, "échec : lexique compilé absent de %s\n", DONNEES);
        return 1;
    }
    fclose(lexique);
    void* bibliotheque = dlopen(BIBLIOTHEQUE, RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == NULL) {
        fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    gDecoupe = (DecoupeEtCorrige)dlsym(bibliotheque, "ADecoupeEtCorrige");
    gSupprime = (SupprimePhrase)dlsym(bibliotheque, "ASupprimePhrase");
    LibereStats libere = (LibereStats)dlsym(bibliotheque, "ALibereStats");
    ContientLangueTraitee langue = (ContientLangueTraitee)dlsym(bibliotheque, "AContientLangueTraitee");
    Termine termine = (Termine)dlsym(bibliotheque, "ATermine");
    InitialiseDicos dicos = (InitialiseDicos)dlsym(bibliotheque, "_Z9InitDicosv");
    RaisonEchec raison = (RaisonEchec)dlsym(bibliotheque, "ARaisonEchec");
    EcritEchecs ecritEchecs = (EcritEchecs)dlsym(bibliotheque, "AEcritEchecs");
    LiberePhrases liberePhrases = (LiberePhrases)dlsym(bibliotheque, "ALiberePhrases");
    if (!gDecoupe || !gSupprime || !libere || !langue || !termine || !dicos || !raison || !ecritEchecs ||
        !liberePhrases) {
        fprintf(stderr, "fonction absente\n");
        return 1;
    }
    Verifie(dicos() == 1, "InitDicos répond 1");

    /* Without its lexicon the start fails: the call returns the code of the
     * missing lexicon and does nothing, the reason names the folder; nothing
     * is written unless asked, then one line for each call, with the
     * reason; once the lexicon is there, the next call starts the library. */
    char journal[] = "/tmp/elvorin-bibliotheque-XXXXXX";
    const int fd = mkstemp(journal);
    if (fd < 0) return 1;
    close(fd);
    fflush(stderr);
    const int erreurs = dup(2);
    if (freopen(journal, "w", stderr) == NULL) return 1;
    setenv("ELVORIN_DATA", "/nonexistent/elvorin", 1);
    PhraseLib* sentinelle[1] = {NULL};
    PhraseLib** tableau = sentinelle;
    int nb = 1;
    Verifie(raison() == NULL, "aucune raison avant un démarrage");
    Verifie(gDecoupe("Il pleut.", &tableau, &nb, NULL, NULL, NULL) == ELVORIN_ERREUR_LEXIQUE, "code : lexique absent");
    Verifie(tableau == sentinelle && nb == 1, "échec du démarrage : rien n'est changé");
    Verifie(raison() != NULL && strstr(raison(), "/nonexistent/elvorin") != NULL &&
                strstr(raison(), "ELVORIN_DATA") != NULL,
            "la raison nomme le dossier et sa source");
    Verifie(!langue("Il pleut."), "échec du démarrage : non");
    fflush(stderr);
    Verifie(ftell(stderr) == 0, "rien d'écrit sans demande");
    ecritEchecs(true);
    Verifie(gDecoupe("Il pleut.", &tableau, &nb, NULL, NULL, NULL) == ELVORIN_ERREUR_LEXIQUE, "code : encore absent");
    Verifie(!langue("Il pleut."), "échec du démarrage : encore non");
    ecritEchecs(false);
    fflush(stderr);
    dup2(erreurs, 2);
    close(erreurs);
    FILE* lu = fopen(journal, "rb");
    char contenu[2048] = {0};
    const size_t n = lu != NULL ? fread(contenu, 1, sizeof contenu - 1, lu) : 0;
    if (lu != NULL) fclose(lu);
    unlink(journal);
    char attendu[1024];
    snprintf(attendu, sizeof attendu, "\r *** ERREUR A L'INITIALISATION DU CORRECTEUR *** \r\nelvorin : %s\n",
             raison() != NULL ? raison() : "");
    const char* seconde = strstr(contenu, attendu) != NULL ? strstr(strstr(contenu, attendu) + 1, attendu) : NULL;
    Verifie(n == 2 * strlen(attendu) && seconde != NULL, "une ligne d'erreur et la raison par appel, sur demande");
    /* Arguments missing: said, whether the library starts or not. */
    Verifie(gDecoupe("Il pleut.", NULL, &nb, NULL, NULL, NULL) == ELVORIN_ERREUR_ARGUMENTS, "tableau nul");
    Verifie(gDecoupe("Il pleut.", &tableau, NULL, NULL, NULL, NULL) == ELVORIN_ERREUR_ARGUMENTS, "nombre nul");
    setenv("ELVORIN_DATA", DONNEES, 1);

    /* Error limit 1, errors asked: the first sentence has an error, the
     * second is left. */
    PhraseLib** phrases = NULL;
    int nombre = 0;
    OptionsLib options = Options(1, 0);
    StatsLib stats;
    memset(&stats, 0, sizeof stats);
    const char* texte = "Le chat dorment. Il pleut.";
    Verifie(gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats) == ELVORIN_OK, "démarrée");
    Verifie(raison() == NULL, "plus de raison une fois démarrée");
    Verifie(nombre == 2 && phrases != NULL, "deux phrases");
    if (nombre == 2) {
        Verifie(phrases[0]->erreur == 1, "première phrase en erreur");
        Verifie(phrases[1]->limiteAtteinte == 1 && phrases[1]->erreur == 0, "seconde phrase laissée");
        Verifie(strcmp(phrases[1]->texte, "Il pleut.") == 0 && phrases[1]->debut == 17, "texte et début");
        /* Its detection, read through the header's records: «dorment»
         * (bytes 8 to 15), proposal «dort» with its message. */
        const PhraseLib* p = phrases[0];
        Verifie(p->nbEnregistrementsDetections == 1 && p->detections != NULL, "une détection");
        if (p->nbEnregistrementsDetections == 1) {
            const DetectionLib* d = p->detections[0];
            Verifie(d->jeton == 8 && d->fin == 15, "étendue de la détection");
            Verifie(d->nbPropositions >= 1 && d->propositions[0]->texte != NULL &&
                        strcmp(d->propositions[0]->texte, "dort") == 0,
                    "première proposition");
            Verifie(d->nbPropositions >= 1 && d->propositions[0]->nbExplications >= 1 &&
                        d->propositions[0]->explications[0]->libelle != NULL &&
                        strstr(d->propositions[0]->explications[0]->libelle, "accorde") != NULL,
                    "message de la détection");
        }
        Verifie(phrases[1]->nbEnregistrementsDetections == 0 && phrases[1]->detections == NULL,
                "la phrase laissée n'a pas de détection");
    }
    Verifie(stats.mentionTrouvee == 0 && stats.mention == NULL, "aucune mention");
    /* The same text with the records handed back: nothing analysed again. */
    gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats);
    Verifie(nombre == 2 && phrases[0]->analyseeMaintenant == 0, "phrase gardée");
    /* No limit, mention only: no error computed. */
    Libere(&phrases, &nombre);
    options = Options(-1, 1);
    gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats);
    Verifie(nombre == 2 && phrases[0]->erreur == 0 && phrases[1]->erreur == 0, "mention seule : aucune erreur");
    /* A null text: no records, those handed in freed. */
    gDecoupe(NULL, &phrases, &nombre, &options, NULL, &stats);
    Verifie(nombre == 0 && phrases == NULL, "texte nul");
    gDecoupe("", &phrases, &nombre, NULL, NULL, NULL);
    Verifie(nombre == 0 && phrases == NULL, "texte vide");
    /* The release function: records and array, or the array alone. */
    gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats);
    Verifie(nombre == 2, "deux phrases à libérer");
    liberePhrases(phrases, nombre);
    phrases = NULL;
    nombre = 0;
    gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats);
    for (int i = 0; i < nombre; ++i) gSupprime(phrases[i]);
    liberePhrases(phrases, 0);
    phrases = NULL;
    nombre = 0;
    liberePhrases(NULL, 3);
    libere(&stats);
    libere(NULL);
    gSupprime(NULL);

    Verifie(langue("Les enfants de la voisine jouent dans le jardin depuis le matin, pendant que leurs parents font "
                   "le repas de midi avec les fruits du potager."),
            "texte français");
    Verifie(!langue("The weather is nice today. We are going to the beach with our friends."), "texte anglais");
    Verifie(!langue(NULL), "texte nul : non");

    /* Torn down, then started again. */
    termine();
    options = Options(1, 0);
    gDecoupe(texte, &phrases, &nombre, &options, NULL, NULL);
    Verifie(nombre == 2 && phrases[0]->erreur == 1, "après ATermine");
    /* Released once the library is torn down: the release needs no start. */
    termine();
    liberePhrases(phrases, nombre);
    dlclose(bibliotheque);
    printf("%d passed, %d failed\n", gReussis, gEchecs);
    return gEchecs == 0 ? 0 : 1;
}
