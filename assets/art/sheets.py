"""The sprite sheets that the game loads. A picture joins one by matching its patterns, and stays a file too."""

from recipes import sheet

GARDEN = "Img/Home/MiniGarden1"


def assets(content):
    yield sheet("Img/Common/UI_Common01Plist.plist", "Img/Common/img_white.png", "Img/Common/icon_*",
                "Img/Common/btn_*", "Img/Common/bg_tab_*", "Img/Common/inner_frame_*", "Img/Common/scroll_*",
                "Img/Common/frame_*", "Img/Common/bar_*", "Img/Common/fx_*", "Img/Common/default.png",
                "Img/Common/Menubar/*")
    yield sheet("Img/Common/Popup/UI_PopupPlist.plist", "Img/Common/Popup/*")
    yield sheet("Img/Common/TapTrace/UI_TapTracePlist.plist", "Img/Common/TapTrace/*")
    yield sheet("Img/Common/EquipPartsType/EquipPartsTypePlist.plist", "Img/Common/EquipPartsType/*")
    yield sheet("Img/Home/GrowPoint/GrowPointPlist.plist", "Img/Home/GrowPoint/*")
    yield sheet(f"{GARDEN}/Cloud/CloudPlist.plist", f"{GARDEN}/Cloud/*")
    yield sheet(f"{GARDEN}/Stage/Sky/SkyPlist.plist", f"{GARDEN}/Stage/Sky/*")
    yield sheet(f"{GARDEN}/Stage/Communication/CommunicationPlist.plist", f"{GARDEN}/Stage/Communication/*")
