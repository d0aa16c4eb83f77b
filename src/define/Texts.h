/*
 * Holds the wording of the screens, grouped by screen, together with a few file names and number
 * patterns. Arguments are matched to placeholders by position, so a new wording has to keep their
 * number, kind and order, or the callers must change with it. Line breaks are part of the texts,
 * and some texts are fragments that are joined to others.
 */
#pragma once

/// The fixed texts of the screens. Those with a "%" are patterns for `fmt::sprintf`.
namespace Define {

namespace CatList {
inline constexpr const char* ERROR_MUTE = "音声がミュート\nされています。";
// The upper bound is fixed in the text: 40 becomes "40/100".
inline constexpr const char* PARAM = "%d/100";
inline constexpr const char* BIRTHDAY = "誕生日：%s";
inline constexpr const char* HIGHT = "身長：%d cm";
// Takes two strings, which appear in one pair of quotation marks with a space between them.
inline constexpr const char* PLAY = "「%s %s」\nを再生しますか？";
}  // namespace CatList

namespace Common {
inline constexpr const char* TXT_ERROR = "エラー";
inline constexpr const char* TXT_NO = "NO";
inline constexpr const char* TXT_NG = "NG";
inline constexpr const char* TXT_OK = "OK";
}  // namespace Common

namespace Download {
inline constexpr const char* DOWNLOAD_ERROR =
    "ダウンロードに失敗しました。\n通信環境の良い場所で、\nしばらく経ってからお試しください。";
}  // namespace Download

namespace Home {
inline constexpr const char* CAT_STROKE_WATCH_VIDEO = "もふもふ回数を追加しました。";
// The amount is a string, so the caller formats the number. The two closing breaks leave an empty
// line before anything that is appended.
inline constexpr const char* CAT_STROKE_USE_COIN = "こばん%s\nを使用してもふもふ回数を\n1回分回復しました。\n\n";
inline constexpr const char* CAT_MESSAGE_TITLE = "メッセージ";
// Takes the current value and then the limit, so 3 and 10 give "3/10".
inline constexpr const char* CAT_GOROGORO_PERCENT = "%d/%d";
inline constexpr const char* NYAN_PRE_POSSESS = "所持数：%d";
inline constexpr const char* NYAN_PRE_TITLE = "にゃんプレ一覧";
// The whole picture and the detail have names of their own, so saving one does not overwrite the
// other.
inline constexpr const char* SCREENSHOT_IMAGE_NAME_ALL = "screenshot_all.jpg";
inline constexpr const char* SCREENSHOT_IMAGE_NAME_PART = "screenshot_part.jpg";
inline constexpr const char* SELECT_SNS = "どこに投稿をしますか？";
inline constexpr const char* SELECT_SNS_TITLE = "投稿するSNSを選択";
inline constexpr const char* SELECT_CAMERA_OVERVIEW = "全体";
inline constexpr const char* SELECT_CAMERA_PART = "一部";
inline constexpr const char* SELECT_CAMERA = "一部を撮りますか？\n全体を撮りますか？";
inline constexpr const char* SELECT_CAMERA_TITLE = "カメラ選択";
// Opens with a line break because it continues the text for today, although it is declared before
// it.
inline constexpr const char* LOGIN_BONUS_PRESENT_TOMORROW = "\n明日は%sをプレゼント";
inline constexpr const char* LOGIN_BONUS_PRESENT_TODAY = "今日は%sをプレゼント！";
// Only the end of a question: it starts with a particle, so the name of the thing to give must be
// put in front.
inline constexpr const char* COMFIRM_PUT = "をあげますか？";
}  // namespace Home

namespace MissionOrder {
inline constexpr const char* MOVE_TO_QUEST = "オツカイへ";
inline constexpr const char* MOVE_TO_GACHA = "フクビキへ";
inline constexpr const char* MOVE_TO_ATELIER = "アトリエへ";
inline constexpr const char* MOVE_TO_HOME = "裏庭へ";
inline constexpr const char* ATELIER_BTN_TITLE = "アトリエへ";
inline constexpr const char* RECEIVED_BTN_TITLE = "一括で受取る";
inline constexpr const char* ADDED_MISSION = "新しいミッションが\n追加されました！";
inline constexpr const char* RELEASE_RECIPE = "レシピ %s 解放";
inline constexpr const char* RELEASE_GROW = "収穫元 %s 解放";
// Takes two strings, unlike the release texts around it, which take one.
inline constexpr const char* RELEASE_STORY = "%s %s 解放";
inline constexpr const char* RELEASE_QUEST = "オツカイ %s 解放";
inline constexpr const char* RECEIVE_REWARDED = "受取り済み";
inline constexpr const char* PRESENT_BTN_TITLE = "にゃんプレをあげる";
inline constexpr const char* RECEIVE_REWARD = "報酬を受取る";
inline constexpr const char* NO_ORDER_RECEIVE = "オーダーは発生していません";
// The two mission texts ending in RECEIVE say that nothing has been received yet; NO_DAILY_MISSION
// and NO_MAIN_MISSION say that nothing is left to achieve.
inline constexpr const char* NO_DAILY_MISSION_RECEIVE = "受取り済みのデイリーミッションはありません";
inline constexpr const char* NO_MAIN_MISSION_RECEIVE = "受取り済みの通常ミッションはありません";
inline constexpr const char* NO_ORDER = "発生中のオーダーはありません";
inline constexpr const char* NO_DAILY_MISSION = "未達成のデイリーミッションはありません";
inline constexpr const char* NO_MAIN_MISSION = "未達成の通常ミッションはありません";
inline constexpr const char* BTN_TITLE_MISSION_LIST = "一覧に戻る";
inline constexpr const char* BTN_TITLE_RECEIVED_LIST = "受取済みリスト";
}  // namespace MissionOrder

namespace Quest {
inline constexpr const char* EVENT_AREA_WARNING = "イベント開催期間中のみ開放！";
// Takes the amount before and then the amount after, both as strings. The leading breaks set it
// apart from the text it follows.
inline constexpr const char* CHANGE_COIN = "\n\n所持 %s ⇨ %s";
inline constexpr const char* QUEST_SKILL_TITLE = "◆%sのスキル◆";
// The limit of three teams is written out twice here, so it has to be changed along with the rule
// itself.
inline constexpr const char* QUEST_OVER_TEAM =
    "◆すでに３チームがオツカイ中です◆ \nオツカイに行けるのは、\n ３チームまでです。";
inline constexpr const char* QUEST_RETIRE = "オツカイを諦めます。\nよろしいですか？";
// Reports what QUEST_QUICK_END asks; both take the name of what is spent.
inline constexpr const char* QUEST_QUICK_END_FINIDH = "%sを使って\n呼び戻しました。\n\n";
inline constexpr const char* QUEST_QUICK_END = "%sを使って\n呼び戻しますか？";
inline constexpr const char* BUY_COIN = "呼び戻しに必要なこばんが足りません。\nこばんを購入しますか？";
inline constexpr const char* QUEST_END = "オツカイ完了";
inline constexpr const char* END = "終了";
inline constexpr const char* REPORT = "オツカイレポート";
inline constexpr const char* TXT_ATK = "センス:%lld";
inline constexpr const char* SELECT = "選択";
}  // namespace Quest

namespace Share {
inline constexpr const char* FINISH_SAVE_FAILD = "保存に失敗しました。";
inline constexpr const char* FINISH_SAVE_SUCCESS = "保存しました。";
inline constexpr const char* FINISH_FACEBOOK = "Facebookに投稿しました。";
inline constexpr const char* FINISH_TWITTER = "Twitterに投稿しました。";
inline constexpr const char* LOGIN_TWITTER = "Twitterにログインしてください";
// These three ask before posting, while the FINISH texts report afterwards. Line has no such
// report here.
inline constexpr const char* CONFIRM_LINE = "以下の内容で Lineに投稿します。 \nよろしいですか？";
inline constexpr const char* CONFIRM_FACEBOOK = "以下の内容で Facebookに投稿します。 \nよろしいですか？";
inline constexpr const char* CONFIRM_TWITTER = "以下の内容で Twitterに投稿します。 \nよろしいですか？";
}  // namespace Share

namespace Shop {
inline constexpr const char* TIME = "%d分";
inline constexpr const char* POSSESS = "所持数 %s";
inline constexpr const char* COIN = "こばんが不足しています。\nこばんを購入しますか？\n\n";
inline constexpr const char* AFTER_COIN = "所持 %s\n";
// Old amount first, new amount second, as in the errand text, but with a closing break instead of
// leading ones.
inline constexpr const char* CHNAGE_NUM = "所持 %s ⇨ %s\n";
// The order is string, whole number, string: the name, how many, and a line of its own below them.
inline constexpr const char* BUY = "%s ×%d\n%s\nを購入します。よろしいですか？\n\n";
inline constexpr const char* SHOP_TITLE = "ドウグ屋";
}  // namespace Shop

namespace Title {
// Zeros pad the numbers to four and two digits, so 2001 and 7 give "200107" and not "20017".
inline constexpr const char* RESISTER_DATA_FORMAT = "%04d%02d";
inline constexpr const char* TITLE_PRIVACY_TITLE = "利用規約";
}  // namespace Title

}  // namespace Define
