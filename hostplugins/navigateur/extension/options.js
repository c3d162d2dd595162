// The extension's options page: whether the native side and the
// application are reached, the application's version, the tools of the
// menu (each one a button that opens it on the active tab), and the
// shortcut. Everything shown is set as text.
'use strict';

(function() {
const api = typeof browser !== 'undefined' ? browser : chrome;

function Ecris(id, texte)
{
    document.getElementById(id).textContent = texte;
}

// A version as a person reads it: without a last 0 after the minor
// number («7.6.0» reads «7.6», «7.6.2» stays).
function VersionCourte(version)
{
    return String(version).replace(/^(\d+\.\d+)\.0+$/, '$1');
}

function Montre(etat)
{
    if (!etat) {
        Ecris('natif', 'injoignable');
        return;
    }
    Ecris(
        'natif',
        etat.natif ? 'joint (' + etat.nomNatif + ')' : 'injoignable' + (etat.erreur ? ' : ' + etat.erreur : ''));
    Ecris('titre', etat.version ? 'Elvorin ' + VersionCourte(etat.version) : 'Elvorin');
    Ecris('application', etat.application === true ? 'jointe' : etat.application === false ? 'non jointe' : 'inconnue');
    Ecris('raccourci', etat.raccourci);
    const liste = document.getElementById('outils');
    liste.replaceChildren();
    const groupes = new Map();
    for (const outil of etat.outils) {
        const li = document.createElement('li');
        const bouton = document.createElement('button');
        bouton.textContent = outil.nom;
        bouton.dataset.code = outil.code;
        bouton.addEventListener('click', () => api.runtime.sendMessage({sorte: 'lance', code: outil.code}));
        li.appendChild(bouton);
        if (outil.niveau === 2 && groupes.has(outil.groupe))
            groupes.get(outil.groupe).appendChild(li);
        else {
            liste.appendChild(li);
            const sous = document.createElement('ul');
            li.appendChild(sous);
            groupes.set(outil.nom, sous);
        }
    }
    document.body.dataset.pret = '1';
}

function Actualise()
{
    const p = api.runtime.sendMessage({sorte: 'etat'});
    if (p && typeof p.then === 'function') p.then(Montre, () => Montre(null));
}

Actualise();
setTimeout(Actualise, 1000);
})();
