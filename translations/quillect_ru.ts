<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TForm1</name>
    <message>
        <source>Dest</source>
        <extracomment>The label of the destination name; the window leaves it room for about four letters.</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Файлы в этой папке</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Files to join</source>
        <translation>Файлы для объединения</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Слить</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <extracomment>An arrow pointing at the join list.</extracomment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Add to the join list</source>
        <translation>Добавить в список для объединения</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <extracomment>An arrow pointing back at the folder&apos;s file list.</extracomment>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Remove from the join list</source>
        <translation>Удалить из списка для объединения</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>Имя результата</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Пуск</translation>
    </message>
    <message>
        <source>Join progress</source>
        <translation>Ход объединения</translation>
    </message>
    <message>
        <source>Mpeg files</source>
        <extracomment>The name of the file-type filter of .mpg and .mpeg files.</extracomment>
        <translation>Файлы MPEG</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be opened: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be read to its end: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be written: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be created: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось создать «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the join list; choose another destination name</source>
        <extracomment>%1 is the output&apos;s name, which is also an entry of the join list.</extracomment>
        <translation>«%1» есть в списке для объединения; выберите другое имя результата</translation>
    </message>
    <message>
        <source>Files Merged as %1. View Result?</source>
        <extracomment>The completion prompt: %1 is the output&apos;s name, as typed with &quot;.mpg&quot; appended.</extracomment>
        <translation>Файлы объединены в %1. Просмотреть результат?</translation>
    </message>
</context>
<context>
    <name>toolkit::EInOutError</name>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error code, in decimal.</extracomment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
</context>
<context>
    <name>toolkit::MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>toolkit::TApplication</name>
    <message>
        <source>.</source>
        <extracomment>The full stop that ends an error message.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>toolkit::TFilterComboBox</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>toolkit::TStrings</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0.</extracomment>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
</context>
</TS>
