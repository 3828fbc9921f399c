#!/usr/bin/env python3
"""Worksheets for the ready lessons, from one source each (lessons/worksheets/NAME.sheet).

  worksheet.py script SOURCE LESSON SHOT OUT   the lesson up to the sheet's picture pause, then
                                               a `shot` of the screen to SHOT: a script to OUT
  worksheet.py html SOURCE LANG CSS OUT        the sheet in LANG (de, en, fr) as one HTML page:
                                               the pupil's pages, then the teacher's answers on
                                               a sheet of their own; the picture is NAME.png
                                               beside OUT (one for every language)

A source is UTF-8 text, one entry a line; `#` lines are comments. `title`, `intro`, `task`
and `answer` take the German text, `title@en` etc. the English and French ones; `room N`
after a task gives the pupil N ruled lines; `picture N` names the pause of the lesson whose
screen the sheet shows. In tasks and answers a number the program shows is written
{NUMBER|QUANTITY@PAUSE}: the sheet prints NUMBER, and the tests check it against the
program at that pause of the lesson. A number of a formula, not the program's, is {=2}.
"""
import html
import os
import re
import sys

LANGS = ("de", "en", "fr")
MARK = re.compile(r"\{=?([^|{}]*)(?:\|[^{}]*)?\}")

# The template's own words.
WORDS = {
    "de": {"sheet": "Arbeitsblatt", "lesson": "Lektion", "name": "Name", "date": "Datum",
           "answers": "Lösungen für die Lehrkraft", "print": "Drucken",
           "picture": "Der Bildschirm bei der {n}. Pause der Lektion",
           "start": "Starte die Lektion mit „umlaufkurven --lesson {lesson}“ oder auf der Seite "
                    "unter „Lektionen“; Leertaste oder Enter geht nach jeder Pause weiter."},
    "en": {"sheet": "Worksheet", "lesson": "Lesson", "name": "Name", "date": "Date",
           "answers": "Answers for the teacher", "print": "Print",
           "picture": "The screen at pause {n} of the lesson",
           "start": "Start the lesson with “umlaufkurven --lesson {lesson}” or from the page’s "
                    "“Lessons” list; Space or Enter goes on after each pause."},
    "fr": {"sheet": "Fiche de travail", "lesson": "Leçon", "name": "Nom", "date": "Date",
           "answers": "Corrigé pour l’enseignant", "print": "Imprimer",
           "picture": "L’écran à la pause {n} de la leçon",
           "start": "Lancez la leçon avec « umlaufkurven --lesson {lesson} » ou depuis la liste "
                    "« Leçons » de la page ; Espace ou Entrée reprend après chaque pause."},
}


def read_sheet(path):
    sheet = {"title": {}, "intro": {}, "tasks": [], "picture": 1,
             "name": os.path.splitext(os.path.basename(path))[0]}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            word, _, text = line.partition(" ")
            key, _, lang = word.partition("@")
            lang = lang or "de"
            if lang not in LANGS:
                sys.exit(f"{path}:{number}: unknown language {lang}")
            if key in ("title", "intro"):
                sheet[key][lang] = text
            elif key == "task":
                if lang == "de":
                    sheet["tasks"].append({"task": {}, "answer": {}, "room": 3})
                sheet["tasks"][-1]["task"][lang] = text
            elif key == "answer":
                sheet["tasks"][-1]["answer"][lang] = text
            elif key == "room":
                sheet["tasks"][-1]["room"] = int(text)
            elif key == "picture":
                sheet["picture"] = int(text)
            else:
                sys.exit(f"{path}:{number}: unknown entry {word}")
    return sheet


def shown(text):
    """The text as printed: markers become their numbers, and the rest is HTML-escaped."""
    out, at = [], 0
    for m in MARK.finditer(text):
        out.append(html.escape(text[at:m.start()]))
        out.append(html.escape(m.group(1)))
        at = m.end()
    out.append(html.escape(text[at:]))
    return "".join(out)


def in_lang(texts, lang):
    return texts.get(lang) or texts["de"]


def write_script(source, lesson, shot, out):
    sheet = read_sheet(source)
    pauses, lines = 0, []
    with open(lesson, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if pauses == sheet["picture"] and not line.startswith("pause@"):
                break
            lines.append(line)
            if line.startswith("pause") and not line.startswith("pause@"):
                pauses += 1
    if pauses < sheet["picture"]:
        sys.exit(f"{source}: the lesson has no pause {sheet['picture']}")
    lines += [f"shot {shot}", "quit"]
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_html(source, lang, css_path, out):
    sheet = read_sheet(source)
    w = WORDS[lang]
    name = sheet["name"]
    title = shown(in_lang(sheet["title"], lang))
    with open(css_path, encoding="utf-8") as f:
        css = f.read()
    head = (f'<header><span>{w["sheet"]} · Umlaufkurven · {w["lesson"]} <b>{name}</b></span>'
            f'<span class="who">{w["name"]}: <i></i> {w["date"]}: <i class="short"></i></span></header>')
    pupil = [f'<section class="pupil">{head}<h1>{title}</h1>',
             f'<p class="intro">{shown(in_lang(sheet["intro"], lang))} '
             f'{html.escape(w["start"].format(lesson=name))}</p>',
             f'<figure><img src="{name}.png" alt="">'
             f'<figcaption>{html.escape(w["picture"].format(n=sheet["picture"]))} {name}</figcaption>'
             '</figure><ol class="tasks">']
    answers = [f'<section class="answers"><header><span>{w["answers"]} · {w["lesson"]} '
               f'<b>{name}</b></span></header><h1>{title}</h1><ol class="tasks">']
    for t in sheet["tasks"]:
        task = shown(in_lang(t["task"], lang))
        pupil.append(f'<li><p>{task}</p>' + '<div class="line"></div>' * t["room"] + '</li>')
        answers.append(f'<li><p>{task}</p><p class="answer">{shown(in_lang(t["answer"], lang))}</p></li>')
    pupil.append('</ol></section>')
    answers.append('</ol></section>')
    page = (f'<!DOCTYPE html>\n<html lang="{lang}"><head><meta charset="utf-8">'
            f'<meta name="viewport" content="width=device-width">'
            f'<title>{w["sheet"]}: {title}</title><style>{css}</style></head><body>'
            f'<button class="print" type="button" onclick="print()">{w["print"]}</button>'
            + "".join(pupil) + "".join(answers) + '</body></html>\n')
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


def main(argv):
    if len(argv) == 6 and argv[1] == "script":
        write_script(*argv[2:])
    elif len(argv) == 6 and argv[1] == "html" and argv[3] in LANGS:
        write_html(*argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
