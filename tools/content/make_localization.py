#!/usr/bin/env python3
"""Writes the gun names ("key_gun_name_" + id) and the facts cards' terms (facts.py: the kinds,
the actions and "key_gun_fact_" + id) into every assets/Localization/<code>.json.

The other terms of those files are authored in the files themselves; this script only replaces
the terms it writes, so re-run it after editing the catalogue, facts.py or the kinds below. A name is the
kind in the language and the model kept as it is ("P9 Service Pistol", "Pistola de servicio P9").
"""

import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the tree clean of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from catalogue import GUNS, KIND_ENGLISH  # noqa: E402
import facts  # noqa: E402

LOCALIZATION = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Localization"
PREFIX = "key_gun_name_"
# The facts terms, all rewritten from facts.py.
FACT_PREFIXES = ("key_kind_", "key_action_", "key_gun_fact_")

# Whether the model comes before the kind.
MODEL_FIRST = {"en": True, "de": True}

KINDS = {
    "es": {
        "service_pistol": "Pistola de servicio", "compact_pistol": "Pistola compacta",
        "magnum_pistol": "Pistola Magnum", "revolver": "Revólver",
        "magnum_revolver": "Revólver Magnum", "pump_shotgun": "Escopeta de corredera",
        "double_barrel_shotgun": "Escopeta de dos cañones",
        "auto_shotgun": "Escopeta automática", "machine_pistol": "Pistola ametralladora",
        "compact_smg": "Subfusil compacto", "submachine_gun": "Subfusil", "carbine": "Carabina",
        "assault_rifle": "Fusil de asalto", "battle_rifle": "Fusil de batalla",
        "lever_rifle": "Rifle de palanca", "marksman_rifle": "Fusil de tirador designado",
        "light_machine_gun": "Ametralladora ligera", "sniper_rifle": "Fusil de francotirador",
        "minigun": "Minigun", "stun_pen": "Bolígrafo paralizador",
        "keychain_stunner": "Llavero paralizador", "lipstick_stunner": "Pintalabios paralizador",
        "compact_stun_gun": "Paralizador compacto", "flashlight_stun_gun": "Linterna paralizadora",
        "twin_arc_stun_gun": "Paralizador de doble arco",
        "knuckle_stunner": "Puño americano paralizador",
        "heavy_stun_gun": "Paralizador de alta potencia", "cattle_prod": "Picana eléctrica",
        "stun_baton": "Porra eléctrica", "dart_stun_pistol": "Pistola paralizante de dardos",
        "long_range_dart_stunner": "Lanzador paralizante de largo alcance",
    },
    "pt": {
        "service_pistol": "Pistola de serviço", "compact_pistol": "Pistola compacta",
        "magnum_pistol": "Pistola Magnum", "revolver": "Revólver",
        "magnum_revolver": "Revólver Magnum", "pump_shotgun": "Espingarda pump",
        "double_barrel_shotgun": "Espingarda de cano duplo",
        "auto_shotgun": "Espingarda automática", "machine_pistol": "Pistola-metralhadora",
        "compact_smg": "Submetralhadora compacta", "submachine_gun": "Submetralhadora",
        "carbine": "Carabina", "assault_rifle": "Fuzil de assalto",
        "battle_rifle": "Fuzil de batalha", "lever_rifle": "Rifle de alavanca",
        "marksman_rifle": "Fuzil de atirador designado", "light_machine_gun": "Metralhadora leve",
        "sniper_rifle": "Fuzil de precisão", "minigun": "Minigun",
        "stun_pen": "Caneta de choque", "keychain_stunner": "Chaveiro de choque",
        "lipstick_stunner": "Batom de choque", "compact_stun_gun": "Arma de choque compacta",
        "flashlight_stun_gun": "Lanterna de choque",
        "twin_arc_stun_gun": "Arma de choque de arco duplo",
        "knuckle_stunner": "Soco-inglês de choque",
        "heavy_stun_gun": "Arma de choque de alta potência",
        "cattle_prod": "Bastão de choque para gado", "stun_baton": "Bastão de choque",
        "dart_stun_pistol": "Pistola de choque com dardos",
        "long_range_dart_stunner": "Lançador de choque de longo alcance",
    },
    "fr": {
        "service_pistol": "Pistolet de service", "compact_pistol": "Pistolet compact",
        "magnum_pistol": "Pistolet Magnum", "revolver": "Revolver",
        "magnum_revolver": "Revolver Magnum", "pump_shotgun": "Fusil à pompe",
        "double_barrel_shotgun": "Fusil à double canon",
        "auto_shotgun": "Fusil de chasse automatique", "machine_pistol": "Pistolet automatique",
        "compact_smg": "Pistolet-mitrailleur compact", "submachine_gun": "Pistolet-mitrailleur",
        "carbine": "Carabine", "assault_rifle": "Fusil d'assaut", "battle_rifle": "Fusil de combat",
        "lever_rifle": "Carabine à levier", "marksman_rifle": "Fusil de tireur désigné",
        "light_machine_gun": "Mitrailleuse légère", "sniper_rifle": "Fusil de précision",
        "minigun": "Minigun", "stun_pen": "Stylo shocker", "keychain_stunner": "Porte-clés shocker",
        "lipstick_stunner": "Rouge à lèvres shocker", "compact_stun_gun": "Shocker compact",
        "flashlight_stun_gun": "Lampe torche shocker", "twin_arc_stun_gun": "Shocker à double arc",
        "knuckle_stunner": "Poing américain shocker", "heavy_stun_gun": "Shocker haute puissance",
        "cattle_prod": "Aiguillon électrique", "stun_baton": "Matraque électrique",
        "dart_stun_pistol": "Pistolet à impulsion électrique",
        "long_range_dart_stunner": "Fusil à impulsion électrique longue portée",
    },
    "de": {
        "service_pistol": "Dienstpistole", "compact_pistol": "Kompaktpistole",
        "magnum_pistol": "Magnum-Pistole", "revolver": "Revolver",
        "magnum_revolver": "Magnum-Revolver", "pump_shotgun": "Pumpgun",
        "double_barrel_shotgun": "Doppelflinte", "auto_shotgun": "Automatikflinte",
        "machine_pistol": "Reihenfeuerpistole", "compact_smg": "Kompakt-Maschinenpistole",
        "submachine_gun": "Maschinenpistole", "carbine": "Karabiner",
        "assault_rifle": "Sturmgewehr", "battle_rifle": "Kampfgewehr",
        "lever_rifle": "Unterhebelgewehr", "marksman_rifle": "Präzisionsgewehr",
        "light_machine_gun": "Leichtes Maschinengewehr", "sniper_rifle": "Scharfschützengewehr",
        "minigun": "Minigun", "stun_pen": "Elektroschocker-Stift",
        "keychain_stunner": "Schlüsselanhänger-Schocker", "lipstick_stunner": "Lippenstift-Schocker",
        "compact_stun_gun": "Kompakt-Elektroschocker",
        "flashlight_stun_gun": "Taschenlampen-Schocker",
        "twin_arc_stun_gun": "Doppelbogen-Elektroschocker", "knuckle_stunner": "Schlagring-Schocker",
        "heavy_stun_gun": "Hochleistungs-Elektroschocker", "cattle_prod": "Viehtreiber",
        "stun_baton": "Elektroschock-Schlagstock", "dart_stun_pistol": "Elektroschockpistole",
        "long_range_dart_stunner": "Langstrecken-Elektroschocker",
    },
    "ru": {
        "service_pistol": "Служебный пистолет", "compact_pistol": "Компактный пистолет",
        "magnum_pistol": "Пистолет Magnum", "revolver": "Револьвер",
        "magnum_revolver": "Револьвер Magnum", "pump_shotgun": "Помповое ружьё",
        "double_barrel_shotgun": "Двуствольное ружьё", "auto_shotgun": "Автоматический дробовик",
        "machine_pistol": "Автоматический пистолет",
        "compact_smg": "Компактный пистолет-пулемёт", "submachine_gun": "Пистолет-пулемёт",
        "carbine": "Карабин", "assault_rifle": "Штурмовая винтовка",
        "battle_rifle": "Боевая винтовка", "lever_rifle": "Винтовка с рычажным затвором",
        "marksman_rifle": "Марксманская винтовка", "light_machine_gun": "Ручной пулемёт",
        "sniper_rifle": "Снайперская винтовка", "minigun": "Миниган",
        "stun_pen": "Электрошокер-ручка", "keychain_stunner": "Электрошокер-брелок",
        "lipstick_stunner": "Электрошокер-помада", "compact_stun_gun": "Компактный электрошокер",
        "flashlight_stun_gun": "Электрошокер-фонарь",
        "twin_arc_stun_gun": "Электрошокер с двойной дугой",
        "knuckle_stunner": "Электрошокер-кастет", "heavy_stun_gun": "Мощный электрошокер",
        "cattle_prod": "Электропогонялка", "stun_baton": "Электрошоковая дубинка",
        "dart_stun_pistol": "Дистанционный электрошокер",
        "long_range_dart_stunner": "Дальнобойный электрошокер",
    },
    "vi": {
        "service_pistol": "Súng ngắn công vụ", "compact_pistol": "Súng ngắn nhỏ gọn",
        "magnum_pistol": "Súng ngắn Magnum", "revolver": "Súng lục ổ quay",
        "magnum_revolver": "Súng lục ổ quay Magnum", "pump_shotgun": "Súng săn bơm",
        "double_barrel_shotgun": "Súng săn hai nòng", "auto_shotgun": "Súng săn tự động",
        "machine_pistol": "Súng ngắn liên thanh", "compact_smg": "Súng tiểu liên nhỏ gọn",
        "submachine_gun": "Súng tiểu liên", "carbine": "Súng carbine",
        "assault_rifle": "Súng trường tấn công", "battle_rifle": "Súng trường chiến đấu",
        "lever_rifle": "Súng trường cần gạt", "marksman_rifle": "Súng trường thiện xạ",
        "light_machine_gun": "Súng máy hạng nhẹ", "sniper_rifle": "Súng bắn tỉa",
        "minigun": "Súng minigun", "stun_pen": "Bút chích điện",
        "keychain_stunner": "Móc khóa chích điện", "lipstick_stunner": "Son môi chích điện",
        "compact_stun_gun": "Súng điện nhỏ gọn", "flashlight_stun_gun": "Đèn pin chích điện",
        "twin_arc_stun_gun": "Súng điện hồ quang kép", "knuckle_stunner": "Tay đấm chích điện",
        "heavy_stun_gun": "Súng điện công suất lớn", "cattle_prod": "Gậy điện lùa gia súc",
        "stun_baton": "Dùi cui điện", "dart_stun_pistol": "Súng điện bắn phi tiêu",
        "long_range_dart_stunner": "Súng điện phi tiêu tầm xa",
    },
    "id": {
        "service_pistol": "Pistol Dinas", "compact_pistol": "Pistol Kompak",
        "magnum_pistol": "Pistol Magnum", "revolver": "Revolver",
        "magnum_revolver": "Revolver Magnum", "pump_shotgun": "Shotgun Pompa",
        "double_barrel_shotgun": "Shotgun Laras Ganda", "auto_shotgun": "Shotgun Otomatis",
        "machine_pistol": "Pistol Mesin", "compact_smg": "Pistol Mitraliur Kompak",
        "submachine_gun": "Pistol Mitraliur", "carbine": "Karabin",
        "assault_rifle": "Senapan Serbu", "battle_rifle": "Senapan Tempur",
        "lever_rifle": "Senapan Tuas", "marksman_rifle": "Senapan Marksman",
        "light_machine_gun": "Senapan Mesin Ringan", "sniper_rifle": "Senapan Runduk",
        "minigun": "Minigun", "stun_pen": "Pena Setrum",
        "keychain_stunner": "Gantungan Kunci Setrum", "lipstick_stunner": "Lipstik Setrum",
        "compact_stun_gun": "Setrum Kompak", "flashlight_stun_gun": "Senter Setrum",
        "twin_arc_stun_gun": "Setrum Busur Ganda", "knuckle_stunner": "Buku Jari Setrum",
        "heavy_stun_gun": "Setrum Daya Tinggi", "cattle_prod": "Tongkat Setrum Ternak",
        "stun_baton": "Tongkat Setrum", "dart_stun_pistol": "Pistol Setrum Dart",
        "long_range_dart_stunner": "Setrum Dart Jarak Jauh",
    },
    "ar": {
        "service_pistol": "مسدس خدمة", "compact_pistol": "مسدس مدمج",
        "magnum_pistol": "مسدس ماغنوم", "revolver": "مسدس دوّار",
        "magnum_revolver": "مسدس دوّار ماغنوم", "pump_shotgun": "بندقية خرطوش مضخية",
        "double_barrel_shotgun": "بندقية خرطوش مزدوجة الماسورة",
        "auto_shotgun": "بندقية خرطوش آلية", "machine_pistol": "مسدس رشاش",
        "compact_smg": "رشاش قصير مدمج", "submachine_gun": "رشاش قصير", "carbine": "كاربين",
        "assault_rifle": "بندقية هجومية", "battle_rifle": "بندقية قتالية",
        "lever_rifle": "بندقية ذات رافعة", "marksman_rifle": "بندقية رامٍ محدد",
        "light_machine_gun": "رشاش خفيف", "sniper_rifle": "بندقية قنص",
        "minigun": "رشاش مينيغن", "stun_pen": "قلم صاعق",
        "keychain_stunner": "ميدالية مفاتيح صاعقة", "lipstick_stunner": "أحمر شفاه صاعق",
        "compact_stun_gun": "صاعق مدمج", "flashlight_stun_gun": "مصباح صاعق",
        "twin_arc_stun_gun": "صاعق مزدوج القوس", "knuckle_stunner": "قبضة صاعقة",
        "heavy_stun_gun": "صاعق عالي القدرة", "cattle_prod": "منخس كهربائي للماشية",
        "stun_baton": "هراوة صاعقة", "dart_stun_pistol": "مسدس صاعق بالسهام",
        "long_range_dart_stunner": "صاعق بالسهام بعيد المدى",
    },
}


def gun_name(code, gun):
    kind = KIND_ENGLISH[gun.kind] if code == "en" else KINDS[code][gun.kind]
    return f"{gun.model} {kind}" if MODEL_FIRST.get(code) else f"{kind} {gun.model}"


def main():
    facts.check([g.id for g in GUNS])
    for path in sorted(LOCALIZATION.glob("*.json")):
        doc = json.loads(path.read_text(encoding="utf-8"))
        code = doc["code"]
        if code != "en" and set(KINDS[code]) != set(KIND_ENGLISH):
            sys.exit(f"{code}: the kinds differ from the catalogue's")
        made = {f"{PREFIX}{g.id}": gun_name(code, g) for g in GUNS}
        made.update(facts.terms(code))
        # Terms keep their places, so a re-run changes only what changed; a written term that is
        # no longer made goes, and new ones come last.
        written = (PREFIX, *FACT_PREFIXES)
        terms = {k: v for k, v in doc["terms"].items() if not k.startswith(written) or k in made}
        terms.update(made)
        doc["terms"] = terms
        path.write_text(json.dumps(doc, ensure_ascii=False, indent=4) + "\n", encoding="utf-8")
        print(f"{path.name}: {len(terms)} terms")


if __name__ == "__main__":
    main()
