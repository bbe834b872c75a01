<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TForm1</name>
    <message>
        <source>Dest</source>
        <extracomment>The label of the destination name; the window leaves it room for about four letters.</extracomment>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Pliki w tym katalogu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Files to join</source>
        <translation>Pliki do połączenia</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <extracomment>An arrow pointing at the join list.</extracomment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Add to the join list</source>
        <translation>Dodaj do listy plików do połączenia</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <extracomment>An arrow pointing back at the folder&apos;s file list.</extracomment>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Remove from the join list</source>
        <translation>Usuń z listy plików do połączenia</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>Nazwa docelowa</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Po&amp;każ</translation>
    </message>
    <message>
        <source>Join progress</source>
        <translation>Postęp łączenia</translation>
    </message>
    <message>
        <source>Mpeg files</source>
        <extracomment>The name of the file-type filter of .mpg and .mpeg files.</extracomment>
        <translation>Pliki MPEG</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be opened: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be read to its end: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można odczytać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be written: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be created: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the join list; choose another destination name</source>
        <extracomment>%1 is the output&apos;s name, which is also an entry of the join list.</extracomment>
        <translation>„%1” jest na liście plików do połączenia; proszę wybrać inną nazwę docelową</translation>
    </message>
    <message>
        <source>Files Merged as %1. View Result?</source>
        <extracomment>The completion prompt: %1 is the output&apos;s name, as typed with &quot;.mpg&quot; appended.</extracomment>
        <translation>Połączono pliki jako %1. Wyświetlić wynik?</translation>
    </message>
</context>
<context>
    <name>toolkit::EInOutError</name>
    <message>
        <source>File not found</source>
        <translation>Nie odnaleziono pliku</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error code, in decimal.</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
</context>
<context>
    <name>toolkit::MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>toolkit::TFilterComboBox</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>toolkit::TStrings</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0.</extracomment>
        <translation>Indeks listy poza zakresem (%1)</translation>
    </message>
</context>
</TS>
