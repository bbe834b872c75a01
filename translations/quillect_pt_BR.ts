<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>Dest</source>
        <extracomment>The label of the destination name; the window leaves it room for about four letters.</extracomment>
        <translation>Para</translation>
    </message>
    <message>
        <source>Files in this folder</source>
        <translation>Arquivos nesta pasta</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Files to join</source>
        <translation>Arquivos a unir</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>--&gt;</source>
        <extracomment>An arrow pointing at the join list.</extracomment>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>Add to the join list</source>
        <translation>Adicionar à lista de arquivos a unir</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <extracomment>An arrow pointing back at the folder&apos;s file list.</extracomment>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Remove from the join list</source>
        <translation>Remover da lista de arquivos a unir</translation>
    </message>
    <message>
        <source>Destination name</source>
        <translation>Nome de destino</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Join progress</source>
        <translation>Progresso da união</translation>
    </message>
    <message>
        <source>Mpeg files</source>
        <extracomment>The name of the file-type filter of .mpg and .mpeg files.</extracomment>
        <translation>Arquivos MPEG</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be opened: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <extracomment>An input of the join could not be read to its end: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível ler “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be written: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <extracomment>The join&apos;s output could not be created: %1 is its name, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível criar “%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the join list; choose another destination name</source>
        <extracomment>%1 is the output&apos;s name, which is also an entry of the join list.</extracomment>
        <translation>“%1” está na lista de arquivos a unir; escolha outro nome de destino</translation>
    </message>
    <message>
        <source>Files Merged as %1. View Result?</source>
        <extracomment>The completion prompt: %1 is the output&apos;s name, as typed with &quot;.mpg&quot; appended.</extracomment>
        <translation>Arquivos unidos como %1. Ver o resultado?</translation>
    </message>
</context>
<context>
    <name>toolkit::EInOutError</name>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error code, in decimal.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
</context>
<context>
    <name>toolkit::MessageDlg</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>toolkit::TFilterComboBox</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>toolkit::TStrings</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for, counted from 0.</extracomment>
        <translation>Índice da lista fora dos limites (%1)</translation>
    </message>
</context>
</TS>
