<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>Dest</source>
        <extracomment>The label of the destination name; the window leaves it room for about four letters.</extracomment>
        <translation>目标</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>此文件夹中的文件</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Files to join</source>
        <translation>要合并的文件</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>合并(&amp;J)</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <extracomment>An arrow pointing at the join list.</extracomment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Add to the join list</source>
        <translation>添加到合并列表</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <extracomment>An arrow pointing back at the folder&apos;s file list.</extracomment>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Remove from the join list</source>
        <translation>从合并列表中移除</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>目标名称</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Join progress</source>
        <translation>合并进度</translation>
    </message>
    <message>
        <source>Mpeg files</source>
        <extracomment>The name of the file-type filter of .mpg and .mpeg files.</extracomment>
        <translation>MPEG 文件</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be opened: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be read to its end: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be written: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be created: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>无法创建“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the join list; choose another destination name</source>
        <extracomment>%1 is the output&apos;s name, which is also an entry of the join list.</extracomment>
        <translation>“%1”在合并列表中；请选择其他目标名称</translation>
    </message>
    <message>
        <source>Files Merged as %1. View Result?</source>
        <extracomment>The completion prompt: %1 is the output&apos;s name, as typed with &quot;.mpg&quot; appended.</extracomment>
        <translation>文件已合并为 %1。要查看结果吗？</translation>
    </message>
</context>
<context>
    <name>toolkit::EInOutError</name>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>拒绝访问文件</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error code, in decimal.</extracomment>
        <translation>I/O 错误 %1</translation>
    </message>
</context>
<context>
    <name>toolkit::MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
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
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>toolkit::TFilterComboBox</name>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>toolkit::TStrings</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0.</extracomment>
        <translation>列表索引越界 (%1)</translation>
    </message>
</context>
</TS>
