<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TForm1</name>
    <message>
        <source>Dest</source>
        <extracomment>The label of the destination name; the window leaves it room for about four letters.</extracomment>
        <translation>出力</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>このフォルダーのファイル</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Files to join</source>
        <translation>結合するファイル</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>結合(&amp;J)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <extracomment>An arrow pointing at the join list.</extracomment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Add to the join list</source>
        <translation>結合リストに追加</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <extracomment>An arrow pointing back at the folder&apos;s file list.</extracomment>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Remove from the join list</source>
        <translation>結合リストから削除</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>出力ファイル名</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Join progress</source>
        <translation>結合の進行状況</translation>
    </message>
    <message>
        <source>Mpeg files</source>
        <extracomment>The name of the file-type filter of .mpg and .mpeg files.</extracomment>
        <translation>MPEG ファイル</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be opened: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be read to its end: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be written: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be created: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the join list; choose another destination name</source>
        <extracomment>%1 is the output&apos;s name, which is also an entry of the join list.</extracomment>
        <translation>「%1」は結合リストに含まれています。別の出力ファイル名を選んでください</translation>
    </message>
    <message>
        <source>Files Merged as %1. View Result?</source>
        <extracomment>The completion prompt: %1 is the output&apos;s name, as typed with &quot;.mpg&quot; appended.</extracomment>
        <translation>ファイルを %1 として結合しました。結果を表示しますか？</translation>
    </message>
</context>
<context>
    <name>toolkit::EInOutError</name>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error code, in decimal.</extracomment>
        <translation>I/O エラー %1</translation>
    </message>
</context>
<context>
    <name>toolkit::MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>toolkit::TApplication</name>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends an error message.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>toolkit::TFilterComboBox</name>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>toolkit::TStrings</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0.</extracomment>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
</context>
</TS>
