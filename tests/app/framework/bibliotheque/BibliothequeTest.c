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

typedef void (*DecoupeEtCorrige)(const char*, PhraseLib***, int*, const OptionsLib*, void*, StatsLib*);
typedef void (*SupprimePhrase)(PhraseLib*);
typedef void (*LibereStats)(StatsLib*);
typedef bool (*ContientLangueTraitee)(const char*);
typedef void (*Termine)(void);
typedef int (*InitialiseDicos)(void);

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
    if (!gDecoupe || !gSupprime || !libere || !langue || !termine || !dicos) {
        fprintf(stderr, "fonction absente\n");
        return 1;
    }
    Verifie(dicos() == 1, "InitDicos répond 1");

    /* Without its lexicon the start fails: one line on the error stream
     * for each call, which then does nothing; once the lexicon is there,
     * the next call starts the library. */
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
    gDecoupe("Il pleut.", &tableau, &nb, NULL, NULL, NULL);
    Verifie(tableau == sentinelle && nb == 1, "échec du démarrage : rien n'est changé");
    Verifie(!langue("Il pleut."), "échec du démarrage : non");
    fflush(stderr);
    dup2(erreurs, 2);
    close(erreurs);
    FILE* lu = fopen(journal, "rb");
    char contenu[512] = {0};
    const size_t n = lu != NULL ? fread(contenu, 1, sizeof contenu - 1, lu) : 0;
    if (lu != NULL) fclose(lu);
    unlink(journal);
    const char* ligne = "\r *** ERREUR A L'INITIALISATION DU CORRECTEUR *** \r";
    const char* seconde = strstr(contenu, ligne) != NULL ? strstr(strstr(contenu, ligne) + 1, ligne) : NULL;
    Verifie(n == 2 * strlen(ligne) && seconde != NULL, "une ligne d'erreur par appel");
    setenv("ELVORIN_DATA", DONNEES, 1);

    /* Error limit 1, errors asked: the first sentence has an error, the
     * second is left. */
    PhraseLib** phrases = NULL;
    int nombre = 0;
    OptionsLib options = Options(1, 0);
    StatsLib stats;
    memset(&stats, 0, sizeof stats);
    const char* texte = "Le chat dorment. Il pleut.";
    gDecoupe(texte, &phrases, &nombre, &options, NULL, &stats);
    Verifie(nombre == 2 && phrases != NULL, "deux phrases");
    if (nombre == 2) {
        Verifie(phrases[0]->erreur == 1, "première phrase en erreur");
        Verifie(phrases[1]->limiteAtteinte == 1 && phrases[1]->erreur == 0, "seconde phrase laissée");
        Verifie(strcmp(phrases[1]->texte, "Il pleut.") == 0 && phrases[1]->debut == 17, "texte et début");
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
    Libere(&phrases, &nombre);
    termine();
    dlclose(bibliotheque);
    printf("%d passed, %d failed\n", gReussis, gEchecs);
    return gEchecs == 0 ? 0 : 1;
}
